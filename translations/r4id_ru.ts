<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutForm</name>
    <message>
        <source>about</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tarvik-E1
remote control subsystem</source>
        <translation>Тарвик-Е1
подсистема удалённого управления</translation>
    </message>
    <message>
        <source>v.</source>
        <translation>в.</translation>
    </message>
    <message>
        <source>Made by the TarvikRC developers.
Questions and reports: support@tarvik.example</source>
        <translation>Разработчики TarvikRC.
Вопросы и сообщения об ошибках: support@tarvik.example</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Error while loading configuration.</source>
        <translation>Ошибка при загрузке конфигурации.</translation>
    </message>
    <message>
        <source>Configuration was 
sucsessfully load</source>
        <translation>Конфигурация 
успешно загружена</translation>
    </message>
    <message>
        <source>Error while sending configuration.</source>
        <translation>Ошибка при передаче конфигурации.</translation>
    </message>
    <message>
        <source>Configuration was 
sucsessfully send</source>
        <translation>Конфигурация 
успешно передана</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>File is incorrect</source>
        <translation>Неверный формат файла</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>no port set</source>
        <translation>порт не задан</translation>
    </message>
    <message>
        <source>%1, system line speed</source>
        <translation>%1, скорость системы</translation>
    </message>
    <message>
        <source>%1, %2 baud</source>
        <translation>%1, %2 бод</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Нет подключения: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Подключение к %1...</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Подключено к %1</translation>
    </message>
    <message>
        <source>Tester s/n %1, firmware %2</source>
        <translation>Тестер № %1, прошивка %2</translation>
    </message>
    <message>
        <source>No tester identified yet</source>
        <translation>Тестер ещё не опознан</translation>
    </message>
    <message>
        <source>Alarm log: %1</source>
        <translation>Журнал аварий: %1</translation>
    </message>
    <message>
        <source>Alarm states are logged to %1</source>
        <translation>Состояния аварий записываются в %1</translation>
    </message>
    <message>
        <source>Alarm log: off</source>
        <translation>Журнал аварий: выкл.</translation>
    </message>
</context>
<context>
    <name>DeviceView</name>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Error while reading/writing com port!</source>
        <translation>Ошибка чтения/записи COM-порта!</translation>
    </message>
    <message>
        <source>fps: </source>
        <translation>кадр/с: </translation>
    </message>
    <message>
        <source>, Compress: </source>
        <translation>, сжатие: </translation>
    </message>
    <message>
        <source>%1: the tester stopped answering.</source>
        <translation>%1: тестер перестал отвечать.</translation>
    </message>
    <message>
        <source>%1: the line was hung up (cable or adapter unplugged).</source>
        <translation>%1: линия разорвана (отключён кабель или адаптер).</translation>
    </message>
</context>
<context>
    <name>ExtListView</name>
    <message>
        <source>(*)</source>
        <translation>(*)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Line interface</source>
        <translation>Линейный интерфейс</translation>
    </message>
    <message>
        <source>Struct cycle</source>
        <translation>Цикловая структура</translation>
    </message>
    <message>
        <source>CRC-4</source>
        <translation>CRC-4</translation>
    </message>
    <message>
        <source>Line code</source>
        <translation>Линейный код</translation>
    </message>
    <message>
        <source>Send sync</source>
        <translation>Синхр. передачи</translation>
    </message>
    <message>
        <source>Long haul</source>
        <translation>Длинная линия</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Test speed</source>
        <translation>Скорость теста</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Тестовый сигнал</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>User bytes</source>
        <translation>Байты пользователя</translation>
    </message>
    <message>
        <source>Invert Rx</source>
        <translation>Инверсия приёма</translation>
    </message>
    <message>
        <source>Invert Tx</source>
        <translation>Инверсия передачи</translation>
    </message>
    <message>
        <source>T/S send</source>
        <translation>КИ передачи</translation>
    </message>
    <message>
        <source>Voice function</source>
        <translation>Тональный канал</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Sensit</source>
        <translation>Чувствит.</translation>
    </message>
    <message>
        <source>T/S recv</source>
        <translation>КИ приёма</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Тип ошибок</translation>
    </message>
    <message>
        <source>Insert Errors</source>
        <translation>Ввод ошибок</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Alarm type</source>
        <translation>Тип аварии</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Meas. time</source>
        <translation>Время измер.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Auto power off</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>LCD auto off</source>
        <translation>Автоотключение ЖКИ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Gener. ARA</source>
        <translation>Генер. ARA</translation>
    </message>
    <message>
        <source>Gener. AAIS</source>
        <translation>Генер. AAIS</translation>
    </message>
    <message>
        <source>Gener. AEBE</source>
        <translation>Генер. AEBE</translation>
    </message>
    <message>
        <source>Auto recirding</source>
        <translation>Автозапись</translation>
    </message>
    <message>
        <source>Leds bridhtness</source>
        <translation>Яркость светодиодов</translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Keyboard beep</source>
        <translation>Звук клавиш</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LedFrame</name>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Can&apos;t open log file</source>
        <translation>Не удалось открыть файл журнала</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>TarvikRC</source>
        <translation>TarvikRC</translation>
    </message>
    <message>
        <source>Device view</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Measurements table</source>
        <translation>Таблица измерений</translation>
    </message>
    <message>
        <source>Events Statistic</source>
        <translation>Статистика событий</translation>
    </message>
    <message>
        <source>Jitter Measurements</source>
        <translation>Измерения джиттера</translation>
    </message>
    <message>
        <source>Maximum Tolerable Jitter</source>
        <translation>Максимально допустимый джиттер</translation>
    </message>
    <message>
        <source>Jitter Transfer Function</source>
        <translation>Передаточная функция джиттера</translation>
    </message>
    <message>
        <source>Service Level Agreement</source>
        <translation>Соглашение об уровне обслуживания</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Device &amp;view</source>
        <translation>&amp;Прибор</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Конфигурация</translation>
    </message>
    <message>
        <source>&amp;Measurements</source>
        <translation>&amp;Измерения</translation>
    </message>
    <message>
        <source>S&amp;LA</source>
        <translation>S&amp;LA</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Deice view</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Save screen</source>
        <translation>Сохранить экран</translation>
    </message>
    <message>
        <source>New Configuration</source>
        <translation>Новая конфигурация</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Открыть конфигурацию</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Загрузить конфигурацию из прибора</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send configuration</source>
        <translation>Передать конфигурацию в прибор</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>Load Events Statistics</source>
        <translation>Загрузить статистику событий</translation>
    </message>
    <message>
        <source>Load Jitter Measurements</source>
        <translation>Загрузить измерения джиттера</translation>
    </message>
    <message>
        <source>Load MTJ Measurements</source>
        <translation>Загрузить характеристику MTJ</translation>
    </message>
    <message>
        <source>Load JTF Measurements</source>
        <translation>Загрузить характеристику JTF</translation>
    </message>
    <message>
        <source>Load Measurements results</source>
        <translation>Загрузить результаты измерений</translation>
    </message>
    <message>
        <source>Load Network Struct</source>
        <translation>Открыть структуру сети</translation>
    </message>
    <message>
        <source>Save Network Struct</source>
        <translation>Сохранить структуру сети</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Create PDF report</source>
        <translation>Создать отчёт PDF</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>MainformImpl</name>
    <message>
        <source>TarvikRC *</source>
        <translation>TarvikRC *</translation>
    </message>
    <message>
        <source>TarvikRC</source>
        <translation>TarvikRC</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The configuration has been modified
Do you whant to save changes?</source>
        <translation>Конфигурация была изменена
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Save screen as...</source>
        <translation>Сохранить экран как...</translation>
    </message>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Screenshot saved.</source>
        <translation>Снимок экрана сохранён.</translation>
    </message>
    <message>
        <source>Can&apos;t save screenshot.</source>
        <translation>Не удалось сохранить снимок экрана.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Нечего сохранять</translation>
    </message>
    <message>
        <source>Loading the configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Sending the configuration</source>
        <translation>Передача конфигурации</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect from the tester</source>
        <translation>Отключиться от тестера</translation>
    </message>
    <message>
        <source>Connect to the tester</source>
        <translation>Подключиться к тестеру</translation>
    </message>
    <message>
        <source>Loading the measurement results</source>
        <translation>Загрузка результатов измерений</translation>
    </message>
    <message>
        <source>Loading the event statistics</source>
        <translation>Загрузка статистики событий</translation>
    </message>
    <message>
        <source>Loading the jitter measurements</source>
        <translation>Загрузка измерений джиттера</translation>
    </message>
    <message>
        <source>Loading the MTJ characteristic</source>
        <translation>Загрузка характеристики MTJ</translation>
    </message>
    <message>
        <source>Loading the JTF characteristic</source>
        <translation>Загрузка характеристики JTF</translation>
    </message>
</context>
<context>
    <name>Meas</name>
    <message>
        <source>no points to judge</source>
        <translation>нет точек для оценки</translation>
    </message>
    <message>
        <source>PASS (%1 points)</source>
        <translation>НОРМА (точек: %1)</translation>
    </message>
    <message>
        <source>FAIL (%1 of %2 points outside)</source>
        <translation>НЕ НОРМА (вне маски %1 из %2 точек)</translation>
    </message>
    <message>
        <source>MTJ against the G.823 mask: %1</source>
        <translation>MTJ относительно маски G.823: %1</translation>
    </message>
    <message>
        <source>JTF against G.736 with jitter reduction: %1; without jitter reduction: %2</source>
        <translation>JTF относительно G.736 с подавлением джиттера: %1; без подавления джиттера: %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>row</source>
        <translation>стр.</translation>
    </message>
    <message>
        <source>Events statistics
 was loaded succesfully</source>
        <translation>Статистика событий
 успешно загружена</translation>
    </message>
    <message>
        <source>Jitter measurements
 was loaded succesfully</source>
        <translation>Измерения джиттера
 успешно загружены</translation>
    </message>
    <message>
        <source>MTJ characteristics
 was loaded succesfully</source>
        <translation>Характеристика MTJ
 успешно загружена</translation>
    </message>
    <message>
        <source>JTF characteristics
 was loaded succesfully</source>
        <translation>Характеристика JTF
 успешно загружена</translation>
    </message>
</context>
<context>
    <name>MeasJobs</name>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Error while loading configuration.</source>
        <translation>Ошибка при загрузке конфигурации.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Загрузка данных</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error while loading</source>
        <translation>Ошибка при загрузке</translation>
    </message>
</context>
<context>
    <name>MeasurementChart</name>
    <message>
        <source>Frequency, Hz</source>
        <translation>Частота, Гц</translation>
    </message>
    <message>
        <source>No measurement loaded</source>
        <translation>Измерение не загружено</translation>
    </message>
    <message>
        <source>Errors per minute</source>
        <translation>Ошибок в минуту</translation>
    </message>
    <message>
        <source>Hours since %1 UTC</source>
        <translation>Часы от %1 UTC</translation>
    </message>
    <message>
        <source>Alarm minutes</source>
        <translation>Минуты с авариями</translation>
    </message>
    <message>
        <source>Event statistics: no recorded minutes</source>
        <translation>Статистика событий: нет записанных минут</translation>
    </message>
    <message>
        <source>Event statistics from %1 UTC, %2 minutes: %3 with errors, %4 in alarm</source>
        <translation>Статистика событий с %1 UTC, минут: %2, с ошибками: %3, с авариями: %4</translation>
    </message>
    <message>
        <source>Jitter measurements</source>
        <translation>Измерения джиттера</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Jitter, UI</source>
        <translation>Джиттер, UI</translation>
    </message>
    <message>
        <source>Jitter: no values</source>
        <translation>Джиттер: нет значений</translation>
    </message>
    <message>
        <source>Jitter: %1 values, peak %2 UI</source>
        <translation>Джиттер: значений %1, пиковое %2 UI</translation>
    </message>
    <message>
        <source>Maximum tolerable jitter</source>
        <translation>Максимально допустимый джиттер</translation>
    </message>
    <message>
        <source>Tolerable jitter, UI</source>
        <translation>Допустимый джиттер, UI</translation>
    </message>
    <message>
        <source>G.823 lower limit</source>
        <translation>Нижняя граница G.823</translation>
    </message>
    <message>
        <source>Tolerable jitter</source>
        <translation>Допустимый джиттер</translation>
    </message>
    <message>
        <source>Below the mask</source>
        <translation>Ниже маски</translation>
    </message>
    <message>
        <source>Jitter transfer function</source>
        <translation>Передаточная функция джиттера</translation>
    </message>
    <message>
        <source>Gain, dB</source>
        <translation>Усиление, дБ</translation>
    </message>
    <message>
        <source>G.736, jitter reduction</source>
        <translation>G.736, с подавлением джиттера</translation>
    </message>
    <message>
        <source>G.736, no jitter reduction</source>
        <translation>G.736, без подавления джиттера</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Передаточная функция</translation>
    </message>
    <message>
        <source>Above the jitter reduction mask</source>
        <translation>Выше маски с подавлением джиттера</translation>
    </message>
    <message>
        <source>Above both masks</source>
        <translation>Выше обеих масок</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Нечего сохранять</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>Can&apos;t save chart</source>
        <translation>Не удалось сохранить график</translation>
    </message>
</context>
<context>
    <name>ParamStore</name>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>«</translation>
    </message>
    <message>
        <source>&apos; is not a valid heximal number.</source>
        <translation>» не является шестнадцатеричным числом.</translation>
    </message>
</context>
<context>
    <name>PortComboBox</name>
    <message>
        <source>Serial number: %1</source>
        <translation>Серийный номер: %1</translation>
    </message>
</context>
<context>
    <name>SLA</name>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Error: too long part length</source>
        <translation>Ошибка: слишком большая длина участка</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Не норма</translation>
    </message>
    <message>
        <source>Passed conditionally</source>
        <translation>Условно норма</translation>
    </message>
    <message>
        <source>Test passed</source>
        <translation>Тест пройден</translation>
    </message>
    <message>
        <source>Test not passed</source>
        <translation>Тест не пройден</translation>
    </message>
    <message>
        <source>Test passed conditionally</source>
        <translation>Тест пройден условно</translation>
    </message>
    <message>
        <source>Current Vals</source>
        <translation>Текущие значения</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Норма</translation>
    </message>
</context>
<context>
    <name>SLAWidget</name>
    <message>
        <source>Service Level Agreement</source>
        <translation>Соглашение об уровне обслуживания</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>Вид проверки</translation>
    </message>
    <message>
        <source>Measurmets time</source>
        <translation>Время измерений</translation>
    </message>
    <message>
        <source>Network struct</source>
        <translation>Структура сети</translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) not shown</source>
        <translation>
            <numerusform>Ещё %n участок не показан</numerusform>
            <numerusform>Ещё %n участка не показаны</numerusform>
            <numerusform>Ещё %n участков не показаны</numerusform>
        </translation>
    </message>
    <message>
        <source>Testing results</source>
        <translation>Результаты испытаний</translation>
    </message>
    <message>
        <source>Tarvik-E1 2 Mbit/s communications tester</source>
        <translation>Тестер каналов связи 2 Мбит/с Тарвик-Е1</translation>
    </message>
    <message>
        <source>s/n</source>
        <translation>зав. №</translation>
    </message>
    <message>
        <source>Operativ</source>
        <translation>Оперативная</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Долговременная</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PBN</source>
        <translation>PBN</translation>
    </message>
    <message>
        <source>Bringing into servise</source>
        <translation>Ввод в эксплуатацию</translation>
    </message>
    <message>
        <source>After repair</source>
        <translation>После ремонта</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Низкое качество</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>1hrs</source>
        <translation>1 ч</translation>
    </message>
    <message>
        <source>2hrs</source>
        <translation>2 ч</translation>
    </message>
    <message>
        <source>24hrs</source>
        <translation>24 ч</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Число участков</translation>
    </message>
    <message>
        <source>Network type</source>
        <translation>Тип сети</translation>
    </message>
    <message>
        <source>Internationl part</source>
        <translation>Междунар. участок</translation>
    </message>
    <message>
        <source>RRS</source>
        <translation>RRS</translation>
    </message>
    <message>
        <source>STS</source>
        <translation>STS</translation>
    </message>
    <message>
        <source>Length, km ( &lt;= )</source>
        <translation>Длина, км ( &lt;= )</translation>
    </message>
    <message>
        <source>Open network struct</source>
        <translation>Открыть структуру сети</translation>
    </message>
    <message>
        <source>Save network struct</source>
        <translation>Сохранить структуру сети</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Create PDF report</source>
        <translation>Создать отчёт PDF</translation>
    </message>
    <message>
        <source>Parts number = 0</source>
        <translation>Число участков = 0</translation>
    </message>
    <message>
        <source>Data was sucsessfully load</source>
        <translation>Данные успешно загружены</translation>
    </message>
    <message>
        <source>csv format (*.csv)</source>
        <translation>Формат CSV (*.csv)</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>File is incorrect</source>
        <translation>Неверный формат файла</translation>
    </message>
    <message>
        <source>Press check before</source>
        <translation>Сначала нажмите «Проверить»</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Loading the G.821 figures</source>
        <translation>Загрузка показателей G.821</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No port name is configured.</source>
        <translation>Порт не выбран в настройках.</translation>
    </message>
    <message>
        <source>The port is in use by another program.</source>
        <translation>Порт занят другой программой.</translation>
    </message>
    <message>
        <source>This device is not a serial port.</source>
        <translation>Это устройство не является последовательным портом.</translation>
    </message>
    <message>
        <source>The line speed %1 is not supported here.</source>
        <translation>Скорость %1 бит/с здесь не поддерживается.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Устройство отключено.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Порт не открыт.</translation>
    </message>
    <message>
        <source>The device does not accept data.</source>
        <translation>Устройство не принимает данные.</translation>
    </message>
</context>
<context>
    <name>SettingsFormImpl</name>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>Pleace enter file name</source>
        <translation>Пожалуйста, введите имя файла</translation>
    </message>
    <message>
        <source>Choose a filename to save under</source>
        <translation>Выберите имя файла для сохранения</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Все (*)</translation>
    </message>
    <message>
        <source>Can&apos;t open port: </source>
        <translation>Не удалось открыть порт: </translation>
    </message>
    <message>
        <source>To use it, join the group "%1" that owns the device (usually "dialout"), for example with "sudo usermod -aG %1 $USER", then log out and in again.</source>
        <translation>Чтобы работать с ним, войдите в группу «%1», которой принадлежит устройство (обычно «dialout»), например командой "sudo usermod -aG %1 $USER", затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>MCU version incompatible!</source>
        <translation>Несовместимая версия MCU!</translation>
    </message>
    <message>
        <source>
Current  version: </source>
        <translation>
Текущая версия: </translation>
    </message>
    <message>
        <source>
Required version: </source>
        <translation>
Требуемая версия: </translation>
    </message>
    <message>
        <source>%1 (too old)</source>
        <translation>%1 (устарела)</translation>
    </message>
    <message>
        <source>Another exchange with the tester is running. Try again when it has ended.</source>
        <translation>Идёт другой обмен с тестером. Повторите, когда он закончится.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Find tester</source>
        <translation>Найти тестер</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>The system lists no serial port. Type the port name and press "Test".</source>
        <translation>Система не знает ни одного последовательного порта. Введите имя порта и нажмите «Проверить».</translation>
    </message>
    <message>
        <source>Looking for the tester (ports to try: %1)...</source>
        <translation>Поиск тестера (портов для проверки: %1)...</translation>
    </message>
    <message>
        <source>Looking for the tester: port %1 of %2...</source>
        <translation>Поиск тестера: порт %1 из %2...</translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <translation>Поиск остановлен.</translation>
    </message>
    <message>
        <source>Testers found: %1. Click one to use its port.</source>
        <translation>Найдено тестеров: %1. Щёлкните по тестеру, чтобы выбрать его порт.</translation>
    </message>
    <message>
        <source>No tester answered.</source>
        <translation>Ни один тестер не ответил.</translation>
    </message>
    <message>
        <source>In use by another program, not tried: %1.</source>
        <translation>Заняты другой программой, не проверялись: %1.</translation>
    </message>
    <message>
        <source>Type or pick the port the tester is on first.</source>
        <translation>Сначала введите или выберите порт, к которому подключён тестер.</translation>
    </message>
    <message>
        <source>Tester found on %1: serial number %2, firmware %3.</source>
        <translation>Тестер найден на %1: серийный номер %2, прошивка %3.</translation>
    </message>
    <message>
        <source>Test stopped.</source>
        <translation>Проверка остановлена.</translation>
    </message>
    <message>
        <source>Testing %1...</source>
        <translation>Проверка %1...</translation>
    </message>
    <message>
        <source>The device on %1 did not identify itself as the tester.</source>
        <translation>Устройство на %1 не назвалось тестером.</translation>
    </message>
    <message>
        <source>The tester does not answer on %1.</source>
        <translation>Тестер не отвечает на %1.</translation>
    </message>
    <message>
        <source>Check that the tester is switched on and its cable is plugged in, and that Settings name the port it is on and the tester&apos;s line speed.</source>
        <translation>Проверьте, что тестер включён и кабель подключён, а в настройках указаны порт тестера и его скорость линии.</translation>
    </message>
    <message>
        <source>the line speed the system set</source>
        <translation>скорость линии, заданная системой</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 бод</translation>
    </message>
</context>
<context>
    <name>TimeSlotForm</name>
    <message>
        <source>Select TimeSlot</source>
        <translation>Выбор канального интервала</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ок</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>settingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включён</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ок</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Find tester</source>
        <translation>Найти тестер</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
</context>
</TS>
