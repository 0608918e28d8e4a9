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
    <name>Config</name>
    <message>
        <source>its draft in the folder for temporary files could not be written</source>
        <translation>не удалось записать его черновик в папку временных файлов</translation>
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
    <message>
        <source>it is larger than %1 bytes.</source>
        <translation>он больше %1 байт.</translation>
    </message>
    <message>
        <source>it is not in the configuration file format.</source>
        <translation>он не в формате файла конфигурации.</translation>
    </message>
    <message>
        <source>it has no [%1] section.</source>
        <translation>в нём нет раздела [%1].</translation>
    </message>
</context>
<context>
    <name>ConfigVerify</name>
    <message>
        <source>Read back from the tester: it took every parameter.</source>
        <translation>Прочитано из тестера: он принял все параметры.</translation>
    </message>
    <message>
        <source>Read back from the tester: it did not take these parameters:</source>
        <translation>Прочитано из тестера: он не принял эти параметры:</translation>
    </message>
    <message>
        <source>(not shown)</source>
        <translation>(не показывается)</translation>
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
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Changed since the configuration was last loaded, opened or saved</source>
        <translation>Изменено после последней загрузки, открытия или сохранения конфигурации</translation>
    </message>
</context>
<context>
    <name>ExtTable</name>
    <message>
        <source>Nothing to save</source>
        <translation>Нечего сохранять</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>there is a folder of that name</source>
        <translation>папка с таким именем уже есть</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папки %1 нет</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не является папкой</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>permission to write in the folder %1 is denied</source>
        <translation>нет прав на запись в папку %1</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>система не сообщила причину</translation>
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
    <name>Keypad</name>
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
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Tester key %1
PC key: %2</source>
        <translation>Клавиша прибора %1
Клавиша ПК: %2</translation>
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
    <message>
        <source>LOS: loss of signal</source>
        <translation>LOS: потеря сигнала</translation>
    </message>
    <message>
        <source>AIS: alarm indication signal</source>
        <translation>AIS: сигнал индикации аварии</translation>
    </message>
    <message>
        <source>LOF: loss of frame alignment</source>
        <translation>LOF: потеря цикловой синхронизации</translation>
    </message>
    <message>
        <source>LOM: loss of multiframe alignment</source>
        <translation>LOM: потеря сверхцикловой синхронизации</translation>
    </message>
    <message>
        <source>RDI: remote defect indication</source>
        <translation>RDI: индикация неисправности на удалённой стороне</translation>
    </message>
    <message>
        <source>SER: errors in the received signal</source>
        <translation>SER: ошибки в принимаемом сигнале</translation>
    </message>
    <message>
        <source>RMA: remote multiframe alarm</source>
        <translation>RMA: сверхцикловая авария на удалённой стороне</translation>
    </message>
    <message>
        <source>LSS: loss of test sequence synchronisation</source>
        <translation>LSS: потеря синхронизации испытательной последовательности</translation>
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
    <message>
        <source>Save Configuration As...</source>
        <translation>Сохранить конфигурацию как...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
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
    <message>
        <source>Whole chart</source>
        <translation>Весь график</translation>
    </message>
    <message>
        <source>The mouse wheel over the chart zooms and a drag moves it; this button (or a double-click) shows the whole chart again.</source>
        <translation>Колесо мыши над графиком меняет масштаб, перетаскивание сдвигает его; эта кнопка (или двойной щелчок) снова показывает весь график.</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>No errors, no alarms</source>
        <translation>Ни ошибок, ни аварий</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, tester No. %2, %3</source>
        <translation>%1, прибор № %2, %3</translation>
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
        <source>Not response for AT</source>
        <translation>Нет ответа на команду AT</translation>
    </message>
    <message>
        <source>Error while loading</source>
        <translation>Ошибка при загрузке</translation>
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
    <message>
        <source>Values and norms are ratios: the tester&apos;s %ES, %SES and %BBE divided by 100.</source>
        <translation>Значения и нормы — доли: %ES, %SES и %BBE тестера, делённые на 100.</translation>
    </message>
    <message>
        <source>Values, S1 and S2 are seconds with errors in the measurement time of %1 s: the tester&apos;s %ES and %SES divided by 100 and multiplied by %1.</source>
        <translation>Значения, S1 и S2 — секунды с ошибками за время измерения %1 с: %ES и %SES тестера, делённые на 100 и умноженные на %1.</translation>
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
    <message>
        <source>PIN: a part in an intra-zone primary network.
PBN: a part in the primary backbone network.
Each type has its own share tables.</source>
        <translation>PIN: участок внутризоновой первичной сети.
PBN: участок магистральной первичной сети.
Для каждого типа свои таблицы долей.</translation>
    </message>
    <message>
        <source>The part belongs to the international section of the connection.
Under the operational norm it takes the international share table (up to 30000 km);
the permanent norm ignores the mark.</source>
        <translation>Участок относится к международной части соединения.
При оперативной норме для него берётся международная таблица долей (до 30000 км);
долговременная норма эту отметку не учитывает.</translation>
    </message>
    <message>
        <source>RRS: the part runs over a radio-relay system.
Under the permanent norm, a marked part longer than 2500 km raises the SESR norm by 5 %.</source>
        <translation>RRS: участок проходит по радиорелейной системе передачи.
При долговременной норме отмеченный участок длиннее 2500 км повышает норму SESR на 5 %.</translation>
    </message>
    <message>
        <source>STS: the part runs over a satellite transmission system.
Under the permanent norm, a marked part raises the SESR norm by 1 %.</source>
        <translation>STS: участок проходит по спутниковой системе передачи.
При долговременной норме отмеченный участок повышает норму SESR на 1 %.</translation>
    </message>
    <message>
        <source>Length of the part in kilometres, an upper bound: the part takes the share of the first table step
at or above this length.</source>
        <translation>Длина участка в километрах, верхняя граница: участку достаётся доля первой ступени таблицы,
не меньшей этой длины.</translation>
    </message>
    <message>
        <source>Operativ: the objectives of a check in operation, which depend on the check type and the measurement time.
Permanent: the long-term objectives of the connection.</source>
        <translation>Оперативная: нормы проверки в процессе эксплуатации, зависящие от вида проверки и времени измерения.
Долговременная: долговременные нормы соединения.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, строка %2: </translation>
    </message>
    <message>
        <source>more than %1 parts.</source>
        <translation>больше %1 участков.</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes.</source>
        <translation>файл больше %1 байт.</translation>
    </message>
    <message>
        <source>an empty line.</source>
        <translation>пустая строка.</translation>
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
        <source>Check that the tester is switched on and its cable is plugged in, and that --port names the port it is on and --speed the tester&apos;s line speed.</source>
        <translation>Проверьте, что тестер включён и кабель подключён, что --port указывает порт, к которому он подключён, а --speed — скорость линии тестера.</translation>
    </message>
</context>
<context>
    <name>SlaPdfReport</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>не удалось нарисовать страницу</translation>
    </message>
</context>
<context>
    <name>TarvikCtl</name>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Usage: tarvikctl [global options] %1</source>
        <translation>Использование: tarvikctl [общие параметры] %1</translation>
    </message>
    <message>
        <source>Try "tarvikctl %1 --help".</source>
        <translation>Справка: "tarvikctl %1 --help".</translation>
    </message>
    <message>
        <source>an argument is missing.</source>
        <translation>не хватает аргумента.</translation>
    </message>
    <message>
        <source>too many arguments.</source>
        <translation>слишком много аргументов.</translation>
    </message>
    <message>
        <source>r4id</source>
        <translation>r4id</translation>
    </message>
    <message>
        <source>The port is busy with another exchange.</source>
        <translation>Порт занят другим обменом.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Прервано.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>Write to &lt;file&gt; (replaced whole) instead of standard output.</source>
        <translation>Записать в &lt;file&gt; (файл заменяется целиком) вместо стандартного вывода.</translation>
    </message>
    <message>
        <source>Loading the configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Предупреждение: %1</translation>
    </message>
    <message>
        <source>Read the tester&apos;s configuration and write it as the window&apos;s "Save Configuration" does.</source>
        <translation>Прочитать конфигурацию тестера и записать её так же, как «Save Configuration» в окне.</translation>
    </message>
    <message>
        <source>Read a configuration file as the window&apos;s "Open Configuration" does and send it to the tester.</source>
        <translation>Прочитать файл конфигурации так же, как «Open Configuration» в окне, и передать его тестеру.</translation>
    </message>
    <message>
        <source>Sending the configuration</source>
        <translation>Передача конфигурации</translation>
    </message>
    <message>
        <source>List the 44 parameters as "group / parameter: value" lines, from a configuration file or, without one, from the tester.</source>
        <translation>Вывести 44 параметра строками «группа / параметр: значение» из файла конфигурации или, без файла, из тестера.</translation>
    </message>
    <message>
        <source>Show the tester&apos;s serial number and firmware version.</source>
        <translation>Показать серийный номер и версию прошивки тестера.</translation>
    </message>
    <message>
        <source>One line of JSON: port, serial, firmware, version.</source>
        <translation>Одна строка JSON: port, serial, firmware, version.</translation>
    </message>
    <message>
        <source>Identifying the tester</source>
        <translation>Опознание тестера</translation>
    </message>
    <message>
        <source>Serial number: %1
Firmware: %2
</source>
        <translation>Серийный номер: %1
Прошивка: %2
</translation>
    </message>
    <message>
        <source>Usage: tarvikctl [global options] config get [-o FILE]
       tarvikctl [global options] config send FILE
       tarvikctl [global options] config show [FILE]

The tester&apos;s configuration: read it, send a file to it, or list it.
"tarvikctl config get --help" and the others tell more.
</source>
        <translation>Использование: tarvikctl [общие параметры] config get [-o ФАЙЛ]
       tarvikctl [общие параметры] config send ФАЙЛ
       tarvikctl [общие параметры] config show [ФАЙЛ]

Конфигурация тестера: прочитать её, передать тестеру файл или вывести список.
Подробнее: "tarvikctl config get --help" и так далее.
</translation>
    </message>
    <message>
        <source>config: say get, send or show.</source>
        <translation>config: укажите get, send или show.</translation>
    </message>
    <message>
        <source>config: unknown action "%1"; say get, send or show.</source>
        <translation>config: неизвестное действие «%1»; укажите get, send или show.</translation>
    </message>
    <message>
        <source>Download the measurement results text and write it as the window&apos;s "Save" does.</source>
        <translation>Загрузить текст результатов измерений и записать его так же, как «Save» в окне.</translation>
    </message>
    <message>
        <source>Loading the measurement results</source>
        <translation>Загрузка результатов измерений</translation>
    </message>
    <message>
        <source>Download the 24-hour event statistics and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить суточную статистику событий и записать таблицу так же, как экспорт CSV в окне.</translation>
    </message>
    <message>
        <source>Loading the event statistics</source>
        <translation>Загрузка статистики событий</translation>
    </message>
    <message>
        <source>Download the jitter measurements and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить измерения джиттера и записать таблицу так же, как экспорт CSV в окне.</translation>
    </message>
    <message>
        <source>Loading the jitter measurements</source>
        <translation>Загрузка измерений джиттера</translation>
    </message>
    <message>
        <source>Download the maximum tolerable jitter and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить максимально допустимый джиттер и записать таблицу так же, как экспорт CSV в окне.</translation>
    </message>
    <message>
        <source>Loading the MTJ characteristic</source>
        <translation>Загрузка характеристики MTJ</translation>
    </message>
    <message>
        <source>Download the jitter transfer function and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить передаточную функцию джиттера и записать таблицу так же, как экспорт CSV в окне.</translation>
    </message>
    <message>
        <source>Loading the JTF characteristic</source>
        <translation>Загрузка характеристики JTF</translation>
    </message>
    <message>
        <source>serial number and firmware version</source>
        <translation>серийный номер и версия прошивки</translation>
    </message>
    <message>
        <source>read, send or list the configuration</source>
        <translation>чтение, передача или список конфигурации</translation>
    </message>
    <message>
        <source>the measurement results text</source>
        <translation>текст результатов измерений</translation>
    </message>
    <message>
        <source>the event statistics table (CSV)</source>
        <translation>таблица статистики событий (CSV)</translation>
    </message>
    <message>
        <source>the jitter measurements table (CSV)</source>
        <translation>таблица измерений джиттера (CSV)</translation>
    </message>
    <message>
        <source>the MTJ characteristic table (CSV)</source>
        <translation>таблица характеристики MTJ (CSV)</translation>
    </message>
    <message>
        <source>the JTF characteristic table (CSV)</source>
        <translation>таблица характеристики JTF (CSV)</translation>
    </message>
    <message>
        <source>the SLA check, its report and PDF</source>
        <translation>проверка SLA, отчёт и PDF</translation>
    </message>
    <message>
        <source>one mirrored screen as a picture</source>
        <translation>снимок экрана тестера</translation>
    </message>
    <message>
        <source>press tester keys</source>
        <translation>нажать клавиши тестера</translation>
    </message>
    <message>
        <source>follow the alarm LEDs until interrupted</source>
        <translation>следить за аварийными индикаторами до прерывания</translation>
    </message>
    <message>
        <source>Usage: tarvikctl [--port NAME] [--speed BAUD] [--quiet|--verbose] COMMAND ...

The Tarvik-E1 tester from the command line: the same downloads, files and checks as the TarvikRC window, without a display. The port and speed default to the window&apos;s settings.

</source>
        <translation>Использование: tarvikctl [--port ИМЯ] [--speed БОД] [--quiet|--verbose] КОМАНДА ...

Тестер Tarvik-E1 из командной строки: те же загрузки, файлы и проверки, что и в окне TarvikRC, без дисплея. Порт и скорость по умолчанию берутся из настроек окна.

</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>"tarvikctl COMMAND --help" describes a command. Exit status: 0 success, 1 tester or line failure, 2 usage, 3 file error, 4 SLA not passed, 130 interrupted.</source>
        <translation>"tarvikctl КОМАНДА --help" описывает команду. Код завершения: 0 успех, 1 сбой тестера или линии, 2 ошибка вызова, 3 ошибка файла, 4 SLA не пройдена, 130 прервано.</translation>
    </message>
    <message>
        <source>The tester&apos;s port (default: the window&apos;s).</source>
        <translation>Порт тестера (по умолчанию — из окна).</translation>
    </message>
    <message>
        <source>The line speed in baud (default: the window&apos;s).</source>
        <translation>Скорость линии в бодах (по умолчанию — из окна).</translation>
    </message>
    <message>
        <source>Errors only: no progress, no notes.</source>
        <translation>Только ошибки: без хода работы и пояснений.</translation>
    </message>
    <message>
        <source>Also show every byte on the wire.</source>
        <translation>Показывать также каждый байт на линии.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Try "tarvikctl --help".</source>
        <translation>Справка: "tarvikctl --help".</translation>
    </message>
    <message>
        <source>--quiet and --verbose exclude each other.</source>
        <translation>--quiet и --verbose исключают друг друга.</translation>
    </message>
    <message>
        <source>--speed needs a line speed in baud, such as 115200.</source>
        <translation>--speed требует скорость линии в бодах, например 115200.</translation>
    </message>
    <message>
        <source>say which command to run.</source>
        <translation>укажите команду.</translation>
    </message>
    <message>
        <source>unknown command "%1".</source>
        <translation>неизвестная команда «%1».</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>Press the tester&apos;s keys, in order. Keys: %1.</source>
        <translation>Нажать клавиши тестера по порядку. Клавиши: %1.</translation>
    </message>
    <message>
        <source>keys: unknown key "%1"; the keys are %2.</source>
        <translation>keys: неизвестная клавиша «%1»; клавиши: %2.</translation>
    </message>
    <message>
        <source>Pressing keys</source>
        <translation>Нажатие клавиш</translation>
    </message>
    <message>
        <source>Follow the alarm LEDs until interrupted, printing each change into or out of alarm as the window&apos;s alarm log does. A tester that stops answering is connected again.</source>
        <translation>Следить за аварийными индикаторами до прерывания и выводить каждый вход в аварию и выход из неё так же, как журнал аварий окна. К переставшему отвечать тестеру программа подключается снова.</translation>
    </message>
    <message>
        <source>Also append each line to &lt;file&gt;.</source>
        <translation>Дописывать также каждую строку в &lt;file&gt;.</translation>
    </message>
    <message>
        <source>the tester answers again.</source>
        <translation>тестер снова отвечает.</translation>
    </message>
    <message>
        <source>the connection ended.</source>
        <translation>соединение завершилось.</translation>
    </message>
    <message>
        <source>Connecting again in %1 s.</source>
        <translation>Повторное подключение через %1 с.</translation>
    </message>
    <message>
        <source>Save one mirrored screen of the tester as a picture; the file&apos;s suffix names the format (PNG without one).</source>
        <translation>Сохранить снимок экрана тестера; расширение файла задаёт формат (без расширения — PNG).</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Файл снимка.</translation>
    </message>
    <message>
        <source>screen: say where to write the picture with -o FILE.png.</source>
        <translation>screen: укажите файл снимка: -o ФАЙЛ.png.</translation>
    </message>
    <message>
        <source>screen: cannot write pictures of the kind "%1".</source>
        <translation>screen: снимки вида «%1» записать нельзя.</translation>
    </message>
    <message>
        <source>Fetching the screen</source>
        <translation>Получение экрана</translation>
    </message>
    <message>
        <source>The tester&apos;s screen frames could not be decoded.</source>
        <translation>Кадры экрана тестера не удалось расшифровать.</translation>
    </message>
    <message>
        <source>Download the tester&apos;s G.821 figures and judge them against the network structure as the window&apos;s SLA page does. Exit status 4 when the test is not passed.</source>
        <translation>Загрузить показатели G.821 тестера и оценить их по структуре сети так же, как страница SLA в окне. Код завершения 4, если проверка не пройдена.</translation>
    </message>
    <message>
        <source>The network structure file, as the SLA page saves it.</source>
        <translation>Файл структуры сети в том виде, в каком его сохраняет страница SLA.</translation>
    </message>
    <message>
        <source>operational or permanent.</source>
        <translation>operational или permanent.</translation>
    </message>
    <message>
        <source>Operational norm: the check type (default: the first, "%1").</source>
        <translation>Оперативная норма: вид проверки (по умолчанию первый, «%1»).</translation>
    </message>
    <message>
        <source>Operational norm: the measurement time, one of %1 (default: the first).</source>
        <translation>Оперативная норма: время измерения, одно из %1 (по умолчанию первое).</translation>
    </message>
    <message>
        <source>Write the report to &lt;file&gt;.</source>
        <translation>Записать отчёт в &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Write the PDF report to &lt;file&gt;.</source>
        <translation>Записать отчёт PDF в &lt;file&gt;.</translation>
    </message>
    <message>
        <source>sla: give the network structure with --structure FILE.</source>
        <translation>sla: укажите структуру сети: --structure ФАЙЛ.</translation>
    </message>
    <message>
        <source>sla: give --norm operational or --norm permanent.</source>
        <translation>sla: укажите --norm operational или --norm permanent.</translation>
    </message>
    <message>
        <source>sla: the check type is one of: %1.</source>
        <translation>sla: вид проверки — один из: %1.</translation>
    </message>
    <message>
        <source>sla: the measurement time is one of: %1.</source>
        <translation>sla: время измерения — одно из: %1.</translation>
    </message>
    <message>
        <source>Loading the G.821 figures</source>
        <translation>Загрузка показателей G.821</translation>
    </message>
    <message>
        <source>No port is configured: give the tester&apos;s port with --port NAME.</source>
        <translation>Порт не задан: укажите порт тестера параметром --port ИМЯ.</translation>
    </message>
    <message>
        <source>--speed %1 is not supported; the speeds are %2.</source>
        <translation>--speed %1 не поддерживается; возможные скорости: %2.</translation>
    </message>
    <message>
        <source>Load the tester&apos;s configuration again after sending and name any parameter it did not take (exit status 1 then).</source>
        <translation>После передачи снова загрузить конфигурацию тестера и назвать параметры, которые он не принял (тогда код завершения 1).</translation>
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
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Switch on every slot that can be switched</source>
        <translation>Включить все доступные интервалы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ни одного</translation>
    </message>
    <message>
        <source>Switch off every slot that can be switched</source>
        <translation>Выключить все доступные интервалы</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>the file on disk is shorter than what was written</source>
        <translation>файл на диске короче записанного</translation>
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
    <message>
        <source>Verify after sending</source>
        <translation>Проверять после передачи</translation>
    </message>
    <message>
        <source>After "Send configuration", load the tester&apos;s configuration again and name any parameter it did not take.</source>
        <translation>После «Передать конфигурацию в прибор» снова загрузить конфигурацию тестера и назвать параметры, которые он не принял.</translation>
    </message>
</context>
</TS>
