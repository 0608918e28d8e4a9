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
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>%1
%2
The archive: %3</source>
        <translation>%1
%2
Архив: %3</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Не удалось открыть архив.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>Драйвер базы данных %1 не установлен.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The file holds a database that is not a TarvikRC archive.</source>
        <translation>В файле база данных, которая не является архивом TarvikRC.</translation>
    </message>
    <message>
        <source>It was written by a newer version of TarvikRC (schema %1).</source>
        <translation>Он записан более новой версией TarvikRC (схема %1).</translation>
    </message>
    <message>
        <source>The archive cannot be kept with %1.</source>
        <translation>Архив нельзя хранить в %1.</translation>
    </message>
    <message>
        <source>The download could not be archived.</source>
        <translation>Не удалось записать загрузку в архив.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Не удалось прочитать архив.</translation>
    </message>
    <message>
        <source>There is no entry %1.</source>
        <translation>Записи %1 нет.</translation>
    </message>
    <message>
        <source>Entry %1 is of a kind this program does not know.</source>
        <translation>Запись %1 — вида, который эта программа не знает.</translation>
    </message>
    <message>
        <source>The entries could not be deleted.</source>
        <translation>Не удалось удалить записи.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The table has more than %1 rows.</source>
        <translation>В таблице больше %1 строк.</translation>
    </message>
    <message>
        <source>Line %1 has more fields than the table has columns.</source>
        <translation>В строке %1 больше полей, чем столбцов в таблице.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a result table.</source>
        <translation>%1 слишком велик для таблицы результатов.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>Не удалось импортировать %1: %2</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>Не удалось записать в архив.</translation>
    </message>
    <message>
        <source>The first line is not the heading of an %1 table.</source>
        <extracomment>%1: the tables&apos; names, each as it is set for this sentence, joined with &quot;or&quot;</extracomment>
        <translation>Первая строка — не заголовок таблицы %1.</translation>
    </message>
    <message>
        <source>event statistics</source>
        <translation>статистики событий</translation>
    </message>
    <message>
        <source>jitter</source>
        <translation>джиттера</translation>
    </message>
    <message>
        <source>MTJ</source>
        <translation>MTJ</translation>
    </message>
    <message>
        <source>JTF</source>
        <translation>JTF</translation>
    </message>
</context>
<context>
    <name>ArchiveForm</name>
    <message>
        <source>Results page</source>
        <translation>Страница результатов</translation>
    </message>
    <message>
        <source>Event statistics</source>
        <translation>Статистика событий</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>MTJ</source>
        <translation>MTJ</translation>
    </message>
    <message>
        <source>JTF</source>
        <translation>JTF</translation>
    </message>
    <message>
        <source>SLA check</source>
        <translation>Проверка SLA</translation>
    </message>
    <message>
        <source>Configuration loaded</source>
        <translation>Конфигурация загружена</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Конфигурация передана</translation>
    </message>
    <message>
        <source>imported: %1</source>
        <translation>импорт: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries from the archive? They cannot be brought back.</source>
        <translation>
            <numerusform>Удалить %n запись из архива? Её нельзя будет вернуть.</numerusform>
            <numerusform>Удалить %n записи из архива? Их нельзя будет вернуть.</numerusform>
            <numerusform>Удалить %n записей из архива? Их нельзя будет вернуть.</numerusform>
        </translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Все (*)</translation>
    </message>
    <message>
        <source>Export entry %1 (%2, %3)</source>
        <translation>Экспорт записи %1 (%2, %3)</translation>
    </message>
    <message>
        <source>C&amp;ircuit:</source>
        <translation>&amp;Канал:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>&amp;Заказчик:</translation>
    </message>
    <message>
        <source>&amp;Tester s/n:</source>
        <translation>&amp;Тестер №:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>any field</source>
        <translation>любое поле</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Все виды</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Тестер</translation>
    </message>
    <message>
        <source>Port or file</source>
        <translation>Порт или файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Сравнить</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Отчёт...</translation>
    </message>
    <message>
        <source>The commissioning report (PDF) of the selected entries</source>
        <translation>Отчёт о вводе в эксплуатацию (PDF) по выбранным записям</translation>
    </message>
    <message>
        <source>The team archive cannot be reached.</source>
        <translation>Общий архив недоступен.</translation>
    </message>
    <message>
        <source>team</source>
        <translation>общий</translation>
    </message>
    <message>
        <source>not yet shared</source>
        <translation>ещё не передана</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>этот компьютер</translation>
    </message>
    <message>
        <source>Choose %1 measurements to compare them on one chart.</source>
        <extracomment>%1: &quot;two ...&quot; for each kind a chart compares, joined with &quot;or&quot;</extracomment>
        <translation>Чтобы сравнить измерения на одном графике, выберите %1.</translation>
    </message>
    <message>
        <source>two event statistics</source>
        <translation>две статистики событий</translation>
    </message>
    <message>
        <source>two MTJ</source>
        <translation>два измерения MTJ</translation>
    </message>
    <message>
        <source>two JTF</source>
        <translation>два измерения JTF</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>temporary folder %1: %2</source>
        <translation>временная папка %1: %2</translation>
    </message>
    <message>
        <source>the draft could not be written</source>
        <translation>не удалось записать черновик</translation>
    </message>
    <message>
        <source>the draft could not be read back</source>
        <translation>не удалось прочитать черновик</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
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
        <source>The configuration file gives values the tester cannot take:</source>
        <translation>В файле конфигурации есть значения, которые тестер не может принять:</translation>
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
    <message>
        <source>The configuration file lacks these parameters: %1</source>
        <translation>В файле конфигурации нет этих параметров: %1</translation>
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
    <message>
        <source>No job: File &gt; Job... names one</source>
        <translation>Нет работы: её задаёт «Файл &gt; Работа...»</translation>
    </message>
    <message>
        <source>Job: %1</source>
        <translation>Работа: %1</translation>
    </message>
    <message>
        <source>Link lost; connecting again to %1</source>
        <translation>Связь потеряна; повторное подключение к %1</translation>
    </message>
</context>
<context>
    <name>DeviceView</name>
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
    <message>
        <source>Link lost at %1</source>
        <translation>Связь потеряна в %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Connecting again in %1 s…</source>
        <translation>Повторное подключение через %1 с…</translation>
    </message>
    <message>
        <source>Connecting again…</source>
        <translation>Повторное подключение…</translation>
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
    <name>InputFile</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>JobForm</name>
    <message>
        <source>Job</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>&amp;Circuit ID:</source>
        <translation>&amp;Канал (ID):</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>&amp;Заказчик:</translation>
    </message>
    <message>
        <source>Site &amp;A:</source>
        <translation>Пункт &amp;А:</translation>
    </message>
    <message>
        <source>Site &amp;B:</source>
        <translation>Пункт &amp;Б:</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>&amp;Исполнитель:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Примечания:</translation>
    </message>
    <message>
        <source>names the job; required</source>
        <translation>называет работу; обязательно</translation>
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
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Save screen</source>
        <translation>Сохранить &amp;экран</translation>
    </message>
    <message>
        <source>&amp;New Configuration</source>
        <translation>&amp;Новая конфигурация</translation>
    </message>
    <message>
        <source>&amp;Open Configuration</source>
        <translation>&amp;Открыть конфигурацию</translation>
    </message>
    <message>
        <source>&amp;Save Configuration</source>
        <translation>&amp;Сохранить конфигурацию</translation>
    </message>
    <message>
        <source>&amp;Load configuration</source>
        <translation>&amp;Загрузить конфигурацию из прибора</translation>
    </message>
    <message>
        <source>Sen&amp;d configuration</source>
        <translation>&amp;Передать конфигурацию в прибор</translation>
    </message>
    <message>
        <source>Save &amp;Table</source>
        <translation>Сохранить &amp;таблицу</translation>
    </message>
    <message>
        <source>Save c&amp;hart</source>
        <translation>Сохранить &amp;график</translation>
    </message>
    <message>
        <source>Load &amp;Events Statistics</source>
        <translation>Загрузить &amp;статистику событий</translation>
    </message>
    <message>
        <source>Load &amp;Jitter Measurements</source>
        <translation>Загрузить измерения &amp;джиттера</translation>
    </message>
    <message>
        <source>Load &amp;MTJ Measurements</source>
        <translation>Загрузить характеристику &amp;MTJ</translation>
    </message>
    <message>
        <source>Load JT&amp;F Measurements</source>
        <translation>Загрузить характеристику JT&amp;F</translation>
    </message>
    <message>
        <source>Load Measurements &amp;results</source>
        <translation>Загрузить &amp;результаты измерений</translation>
    </message>
    <message>
        <source>&amp;Load Network Struct</source>
        <translation>&amp;Открыть структуру сети</translation>
    </message>
    <message>
        <source>&amp;Save Network Struct</source>
        <translation>&amp;Сохранить структуру сети</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Create &amp;Report</source>
        <translation>Создать о&amp;тчёт</translation>
    </message>
    <message>
        <source>Create &amp;PDF report</source>
        <translation>Создать отчёт &amp;PDF</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save Configuration &amp;As...</source>
        <translation>Сохранить конфигурацию &amp;как...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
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
        <source>Disconnect from the tester</source>
        <translation>Отключиться от тестера</translation>
    </message>
    <message>
        <source>Connect to the tester</source>
        <translation>Подключиться к тестеру</translation>
    </message>
    <message>
        <source>Screen si&amp;ze</source>
        <translation>Р&amp;азмер экрана</translation>
    </message>
    <message>
        <source>&amp;Fit to the window</source>
        <translation>&amp;По размеру окна</translation>
    </message>
    <message>
        <source>&amp;%1×</source>
        <translation>&amp;%1×</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключить</translation>
    </message>
    <message>
        <source>Import results into the archive</source>
        <translation>Импорт результатов в архив</translation>
    </message>
    <message>
        <source>Result tables (*.csv);;All (*)</source>
        <translation>Таблицы результатов (*.csv);;Все (*)</translation>
    </message>
    <message>
        <source>Imported into the archive as entry %1</source>
        <translation>Импортировано в архив как запись %1</translation>
    </message>
    <message>
        <source>The result stays on the screen; save it to a file to keep it.</source>
        <translation>Результат остаётся на экране; чтобы не потерять его, сохраните его в файл.</translation>
    </message>
    <message>
        <source>Circuit: %1</source>
        <translation>Канал: %1</translation>
    </message>
    <message>
        <source>Customer: %1</source>
        <translation>Заказчик: %1</translation>
    </message>
    <message>
        <source>Sites: %1 – %2</source>
        <translation>Пункты: %1 – %2</translation>
    </message>
    <message>
        <source>Operator: %1</source>
        <translation>Исполнитель: %1</translation>
    </message>
    <message>
        <source>&amp;Job...</source>
        <translation>&amp;Работа...</translation>
    </message>
    <message>
        <source>Name the circuit, customer and sites the downloads belong to</source>
        <translation>Указать канал, заказчика и пункты, к которым относятся загрузки</translation>
    </message>
    <message>
        <source>&amp;Import results...</source>
        <translation>&amp;Импорт результатов...</translation>
    </message>
    <message>
        <source>SLA check</source>
        <translation>Проверка SLA</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Архив...</translation>
    </message>
    <message>
        <source>Find, open, export or delete archived downloads</source>
        <translation>Найти, открыть, экспортировать или удалить загрузки из архива</translation>
    </message>
    <message>
        <source>Entry %1 of %2</source>
        <translation>Запись %1 от %2</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Подключить</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Отчёт...</translation>
    </message>
    <message>
        <source>The commissioning report of the current job as a PDF</source>
        <translation>Отчёт о вводе в эксплуатацию текущей работы в PDF</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Name the job first (File &gt; Job...): the report gathers its archived downloads.</source>
        <translation>Сначала задайте работу (Файл &gt; Работа...): отчёт собирается из её загрузок в архиве.</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1:
%2</source>
        <translation>Не удалось записать отчёт в %1:
%2</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Отчёт записан в %1</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Entry %1 holds no readable configuration.</source>
        <translation>Запись %1 не содержит читаемой конфигурации.</translation>
    </message>
    <message>
        <source>Team archive: shared</source>
        <translation>Общий архив: всё передано</translation>
    </message>
    <message numerus="yes">
        <source>Team archive cannot be reached: %n entries not yet shared</source>
        <translation>
            <numerusform>Общий архив недоступен: %n запись ещё не передана</numerusform>
            <numerusform>Общий архив недоступен: %n записи ещё не переданы</numerusform>
            <numerusform>Общий архив недоступен: %n записей ещё не передано</numerusform>
        </translation>
    </message>
    <message>
        <source>Team archive</source>
        <translation>Общий архив</translation>
    </message>
    <message>
        <source>The password of %1 for the team archive %2:</source>
        <translation>Пароль пользователя %1 для общего архива %2:</translation>
    </message>
    <message>
        <source>Add a saved %1 table to the archive</source>
        <extracomment>%1: the tables&apos; names, joined with &quot;or&quot;</extracomment>
        <translation>Добавить в архив сохранённую таблицу %1</translation>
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
    <message>
        <source>The mouse wheel over the chart zooms the horizontal axis, with Shift the vertical one, and a drag moves it; this button (or a double-click) shows the whole chart again.</source>
        <translation>Колесо мыши над графиком меняет масштаб по горизонтальной оси, с Shift — по вертикальной, перетаскивание сдвигает график; эта кнопка (или двойной щелчок) снова показывает весь график.</translation>
    </message>
    <message>
        <source>Logarithmic scale</source>
        <translation>Логарифмическая шкала</translation>
    </message>
    <message>
        <source>Errors per minute on a logarithmic scale; minutes without errors lie on the bottom edge.</source>
        <translation>Ошибки в минуту в логарифмической шкале; минуты без ошибок лежат на нижнем краю.</translation>
    </message>
    <message>
        <source>Click an entry to hide or show its lines.</source>
        <translation>Щелчок по элементу скрывает или показывает его линии.</translation>
    </message>
</context>
<context>
    <name>MeasurementKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
</context>
<context>
    <name>ParamStore</name>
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
    <name>ReportAssembly</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Line interface</source>
        <translation>Линейный интерфейс</translation>
    </message>
    <message>
        <source>Line code</source>
        <translation>Линейный код</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Цикловая структура</translation>
    </message>
    <message>
        <source>%1, CRC-4 %2</source>
        <translation>%1, CRC-4 %2</translation>
    </message>
    <message>
        <source>Test pattern</source>
        <translation>Тестовая последовательность</translation>
    </message>
    <message>
        <source>Time slots received</source>
        <translation>Канальные интервалы приёма</translation>
    </message>
    <message>
        <source>Time slots sent</source>
        <translation>Канальные интервалы передачи</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Choose the archive entries to report on.</source>
        <translation>Выберите записи архива для отчёта.</translation>
    </message>
    <message>
        <source>The archive holds nothing of the job &quot;%1&quot;.</source>
        <translation>В архиве нет записей работы «%1».</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Время (UTC)</translation>
    </message>
    <message>
        <source>Errors per minute</source>
        <translation>Ошибок в минуту</translation>
    </message>
    <message>
        <source>errors per minute</source>
        <translation>ошибок в минуту</translation>
    </message>
    <message>
        <source>minutes in alarm</source>
        <translation>минуты с аварией</translation>
    </message>
    <message>
        <source>Frequency, Hz</source>
        <translation>Частота, Гц</translation>
    </message>
    <message>
        <source>Jitter, UI</source>
        <translation>Джиттер, UI</translation>
    </message>
    <message>
        <source>MTJ</source>
        <translation>MTJ</translation>
    </message>
    <message>
        <source>G.823 mask</source>
        <translation>маска G.823</translation>
    </message>
    <message>
        <source>Gain, dB</source>
        <translation>Усиление, дБ</translation>
    </message>
    <message>
        <source>JTF</source>
        <translation>JTF</translation>
    </message>
    <message>
        <source>G.736 with jitter reduction</source>
        <translation>G.736 с подавлением джиттера</translation>
    </message>
    <message>
        <source>G.736 without jitter reduction</source>
        <translation>G.736 без подавления джиттера</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1</source>
        <translation>Стр. %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>no points to judge</source>
        <translation>нет точек для оценки</translation>
    </message>
    <message>
        <source>passed (%1 points)</source>
        <translation>пройдено (точек: %1)</translation>
    </message>
    <message>
        <source>not passed (%1 of %2 points outside)</source>
        <translation>не пройдено (%1 из %2 точек вне маски)</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>Отчёт о вводе в эксплуатацию</translation>
    </message>
    <message>
        <source>Not measured.</source>
        <translation>Не измерялось.</translation>
    </message>
    <message>
        <source>Circuit %1</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Circuit ID</source>
        <translation>ID канала</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Site A</source>
        <translation>Пункт А</translation>
    </message>
    <message>
        <source>Site B</source>
        <translation>Пункт Б</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Тестер</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>No configuration archived.</source>
        <translation>Конфигурации в архиве нет.</translation>
    </message>
    <message>
        <source>Measurement period</source>
        <translation>Период измерения</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Not known.</source>
        <translation>Неизвестно.</translation>
    </message>
    <message>
        <source>Results page</source>
        <translation>Страница результатов</translation>
    </message>
    <message>
        <source>Event statistics</source>
        <translation>Статистика событий</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Alarm minutes</source>
        <translation>Минуты с аварией</translation>
    </message>
    <message>
        <source>Maximum tolerable jitter (MTJ)</source>
        <translation>Максимально допустимый джиттер (MTJ)</translation>
    </message>
    <message>
        <source>Against the G.823 mask</source>
        <translation>По маске G.823</translation>
    </message>
    <message>
        <source>Jitter transfer function (JTF)</source>
        <translation>Передаточная функция джиттера (JTF)</translation>
    </message>
    <message>
        <source>Against G.736 with jitter reduction</source>
        <translation>По G.736 с подавлением джиттера</translation>
    </message>
    <message>
        <source>Against G.736 without jitter reduction</source>
        <translation>По G.736 без подавления джиттера</translation>
    </message>
    <message>
        <source>Service level (G.821)</source>
        <translation>Качество обслуживания (G.821)</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>Тип проверки</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>SLA verdict</source>
        <translation>Заключение SLA</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>страницы не удалось нарисовать</translation>
    </message>
</context>
<context>
    <name>SLA</name>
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
    <name>ScreenView</name>
    <message>
        <source>Picture of %1</source>
        <translation>Снимок от %1</translation>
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
        <source>To use it, join the group &quot;%1&quot; that owns the device (usually &quot;dialout&quot;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Чтобы работать с ним, войдите в группу «%1», которой принадлежит устройство (обычно «dialout»), например командой &quot;sudo usermod -aG %1 $USER&quot;, затем выйдите из системы и войдите снова.</translation>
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
        <source>The system lists no serial port. Type the port name and press &quot;Test&quot;.</source>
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
        <source>Try &quot;tarvikctl %1 --help&quot;.</source>
        <translation>Справка: &quot;tarvikctl %1 --help&quot;.</translation>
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
        <source>Read the tester&apos;s configuration and write it as the window&apos;s &quot;Save Configuration&quot; does.</source>
        <translation>Прочитать конфигурацию тестера и записать её так же, как «Save Configuration» в окне.</translation>
    </message>
    <message>
        <source>Read a configuration file as the window&apos;s &quot;Open Configuration&quot; does and send it to the tester.</source>
        <translation>Прочитать файл конфигурации так же, как «Open Configuration» в окне, и передать его тестеру.</translation>
    </message>
    <message>
        <source>Sending the configuration</source>
        <translation>Передача конфигурации</translation>
    </message>
    <message>
        <source>List the 44 parameters as &quot;group / parameter: value&quot; lines, from a configuration file or, without one, from the tester.</source>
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
&quot;tarvikctl config get --help&quot; and the others tell more.
</source>
        <translation>Использование: tarvikctl [общие параметры] config get [-o ФАЙЛ]
       tarvikctl [общие параметры] config send ФАЙЛ
       tarvikctl [общие параметры] config show [ФАЙЛ]

Конфигурация тестера: прочитать её, передать тестеру файл или вывести список.
Подробнее: &quot;tarvikctl config get --help&quot; и так далее.
</translation>
    </message>
    <message>
        <source>config: say get, send or show.</source>
        <translation>config: укажите get, send или show.</translation>
    </message>
    <message>
        <source>config: unknown action &quot;%1&quot;; say get, send or show.</source>
        <translation>config: неизвестное действие «%1»; укажите get, send или show.</translation>
    </message>
    <message>
        <source>Download the measurement results text and write it as the window&apos;s &quot;Save&quot; does.</source>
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
        <source>Download the jitter measurements and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить измерения джиттера и записать таблицу так же, как экспорт CSV в окне.</translation>
    </message>
    <message>
        <source>Download the maximum tolerable jitter and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить максимально допустимый джиттер и записать таблицу так же, как экспорт CSV в окне.</translation>
    </message>
    <message>
        <source>Download the jitter transfer function and write the table as the window&apos;s CSV export does.</source>
        <translation>Загрузить передаточную функцию джиттера и записать таблицу так же, как экспорт CSV в окне.</translation>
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
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>&quot;tarvikctl COMMAND --help&quot; describes a command. Exit status: 0 success, 1 tester or line failure, 2 usage, 3 file error, 4 SLA not passed, 130 interrupted.</source>
        <translation>&quot;tarvikctl КОМАНДА --help&quot; описывает команду. Код завершения: 0 успех, 1 сбой тестера или линии, 2 ошибка вызова, 3 ошибка файла, 4 SLA не пройдена, 130 прервано.</translation>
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
        <source>Try &quot;tarvikctl --help&quot;.</source>
        <translation>Справка: &quot;tarvikctl --help&quot;.</translation>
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
        <source>unknown command &quot;%1&quot;.</source>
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
        <source>keys: unknown key &quot;%1&quot;; the keys are %2.</source>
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
        <source>screen: cannot write pictures of the kind &quot;%1&quot;.</source>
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
        <source>Operational norm: the check type (default: the first, &quot;%1&quot;).</source>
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
        <source>archive: &quot;%1&quot; is no entry number.</source>
        <translation>archive: «%1» — не номер записи.</translation>
    </message>
    <message>
        <source>List the archived downloads, newest first: number, time (UTC), kind, circuit, customer, tester serial number.</source>
        <translation>Список загрузок в архиве, новые первыми: номер, время (UTC), вид, канал, заказчик, заводской номер тестера.</translation>
    </message>
    <message>
        <source>Circuit IDs containing &lt;text&gt;.</source>
        <translation>Каналы, ID которых содержит &lt;text&gt;.</translation>
    </message>
    <message>
        <source>Customers containing &lt;text&gt;.</source>
        <translation>Заказчики, содержащие &lt;text&gt;.</translation>
    </message>
    <message>
        <source>The tester with serial number &lt;n&gt;.</source>
        <translation>Тестер с заводским номером &lt;n&gt;.</translation>
    </message>
    <message>
        <source>Only &lt;kind&gt;: %1.</source>
        <translation>Только &lt;kind&gt;: %1.</translation>
    </message>
    <message>
        <source>From day &lt;date&gt; (YYYY-MM-DD, UTC).</source>
        <translation>С дня &lt;date&gt; (ГГГГ-ММ-ДД, UTC).</translation>
    </message>
    <message>
        <source>Up to day &lt;date&gt; (YYYY-MM-DD, UTC).</source>
        <translation>По день &lt;date&gt; (ГГГГ-ММ-ДД, UTC).</translation>
    </message>
    <message>
        <source>Any field containing &lt;text&gt;.</source>
        <translation>Любое поле, содержащее &lt;text&gt;.</translation>
    </message>
    <message>
        <source>archive list: --serial needs a serial number.</source>
        <translation>archive list: для --serial нужен заводской номер.</translation>
    </message>
    <message>
        <source>archive list: unknown kind &quot;%1&quot;.</source>
        <translation>archive list: неизвестный вид «%1».</translation>
    </message>
    <message>
        <source>archive list: --%1 needs a date as YYYY-MM-DD.</source>
        <translation>archive list: для --%1 нужна дата вида ГГГГ-ММ-ДД.</translation>
    </message>
    <message>
        <source>Describe an archived download, then write what was shown of it (the table&apos;s CSV, the page, the report).</source>
        <translation>Описать загрузку из архива и вывести то, что было показано (CSV таблицы, страницу, отчёт).</translation>
    </message>
    <message>
        <source>Entry: %1
Kind: %2
Time: %3 UTC
Circuit: %4
Customer: %5
Site A: %6
Site B: %7
Operator: %8
Tester: %9
</source>
        <translation>Запись: %1
Вид: %2
Время: %3 UTC
Канал: %4
Заказчик: %5
Пункт А: %6
Пункт Б: %7
Исполнитель: %8
Тестер: %9
</translation>
    </message>
    <message>
        <source>s/n %1, firmware %2, port %3</source>
        <translation>№ %1, прошивка %2, порт %3</translation>
    </message>
    <message>
        <source>imported from %1</source>
        <translation>импортировано из %1</translation>
    </message>
    <message>
        <source>Reply: %1 bytes

</source>
        <translation>Ответ: %1 байт

</translation>
    </message>
    <message>
        <source>Write what archived downloads showed, as the window&apos;s saves write it: one entry to a file (or standard output), several into a folder.</source>
        <translation>Записать то, что показывали загрузки из архива, так же, как это сохраняет окно: одну запись — в файл (или на стандартный вывод), несколько — в папку.</translation>
    </message>
    <message>
        <source>Write the one entry to &lt;file&gt;.</source>
        <translation>Записать единственную запись в &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Write each entry into &lt;folder&gt;, named by its number, kind, circuit and time.</source>
        <translation>Записать каждую запись в &lt;folder&gt; под именем из её номера, вида, канала и времени.</translation>
    </message>
    <message>
        <source>archive export: several entries need --folder.</source>
        <translation>archive export: для нескольких записей нужен --folder.</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>Не записано в архив: %1</translation>
    </message>
    <message>
        <source>Set the current job to circuit &lt;id&gt;; the downloads are archived under it.</source>
        <translation>Сделать текущей работу по каналу &lt;id&gt;; загрузки записываются в архив под ней.</translation>
    </message>
    <message>
        <source>The job&apos;s customer.</source>
        <translation>Заказчик работы.</translation>
    </message>
    <message>
        <source>The job&apos;s A end.</source>
        <translation>Пункт А работы.</translation>
    </message>
    <message>
        <source>The job&apos;s B end.</source>
        <translation>Пункт Б работы.</translation>
    </message>
    <message>
        <source>Who does the job.</source>
        <translation>Кто выполняет работу.</translation>
    </message>
    <message>
        <source>Notes on the job.</source>
        <translation>Примечания к работе.</translation>
    </message>
    <message>
        <source>--%1 needs --job.</source>
        <translation>для --%1 нужен --job.</translation>
    </message>
    <message>
        <source>--job needs a circuit ID.</source>
        <translation>для --job нужен ID канала.</translation>
    </message>
    <message>
        <source>No current job.
</source>
        <translation>Текущей работы нет.
</translation>
    </message>
    <message>
        <source>Circuit: %1
Customer: %2
Site A: %3
Site B: %4
Operator: %5
Notes: %6
</source>
        <translation>Канал: %1
Заказчик: %2
Пункт А: %3
Пункт Б: %4
Исполнитель: %5
Примечания: %6
</translation>
    </message>
    <message>
        <source>the archive of every download</source>
        <translation>архив всех загрузок</translation>
    </message>
    <message>
        <source>show the current job (set it with --job)</source>
        <translation>показать текущую работу (задаётся через --job)</translation>
    </message>
    <message>
        <source>Usage: tarvikctl [--port NAME] [--speed BAUD] [--quiet|--verbose] [--job ID ...] COMMAND ...

The Tarvik-E1 tester from the command line: the same downloads, files and checks as the TarvikRC window, without a display. The port and speed default to the window&apos;s settings.

</source>
        <translation>Использование: tarvikctl [--port ИМЯ] [--speed БОД] [--quiet|--verbose] [--job ID ...] КОМАНДА ...

Тестер Tarvik-E1 из командной строки: те же загрузки, файлы и проверки, что и в окне TarvikRC, без дисплея. Порт и скорость по умолчанию берутся из настроек окна.

</translation>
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
    <message>
        <source>Keep this run&apos;s downloads out of the archive.</source>
        <translation>Не записывать загрузки этого запуска в архив.</translation>
    </message>
    <message>
        <source>the commissioning report from the archive (PDF)</source>
        <translation>отчёт о вводе в эксплуатацию из архива (PDF)</translation>
    </message>
    <message>
        <source>Make the commissioning report from the archive: the job, the tester, the configuration, the results, the charts, the SLA check and a block to sign. Without --job or --entry it reports on the current job.</source>
        <translation>Составить отчёт о вводе в эксплуатацию из архива: работа, тестер, конфигурация, результаты, графики, проверка SLA и место для подписей. Без --job и --entry — отчёт по текущей работе.</translation>
    </message>
    <message>
        <source>The circuit ID of the job to report on.</source>
        <translation>ID канала работы для отчёта.</translation>
    </message>
    <message>
        <source>An archive entry to report on (repeat for more).</source>
        <translation>Запись архива для отчёта (можно повторять).</translation>
    </message>
    <message>
        <source>Write the PDF to &lt;file&gt;.</source>
        <translation>Записать PDF в &lt;file&gt;.</translation>
    </message>
    <message>
        <source>report: give the PDF file with -o FILE.</source>
        <translation>report: укажите файл PDF через -o FILE.</translation>
    </message>
    <message>
        <source>report: give either --job or --entry.</source>
        <translation>report: укажите либо --job, либо --entry.</translation>
    </message>
    <message>
        <source>report: &quot;%1&quot; is no entry number.</source>
        <translation>report: «%1» — не номер записи.</translation>
    </message>
    <message>
        <source>report: no current job; give --job ID or --entry N.</source>
        <translation>report: текущей работы нет; укажите --job ID или --entry N.</translation>
    </message>
    <message>
        <source>Report written to %1.</source>
        <translation>Отчёт записан в %1.</translation>
    </message>
    <message>
        <source>Deliver the downloads waiting in your archive to the team archive set in the window&apos;s settings. The password comes from PGPASSWORD, ~/.pgpass or the file PGPASSFILE names.</source>
        <translation>Передать загрузки, ожидающие в вашем архиве, в общий архив, заданный в настройках окна. Пароль берётся из PGPASSWORD, ~/.pgpass или файла, указанного в PGPASSFILE.</translation>
    </message>
    <message>
        <source>archive sync: no team archive is set (Settings, Team archive).</source>
        <translation>archive sync: общий архив не задан (Настройки, Общий архив).</translation>
    </message>
    <message>
        <source>Usage: tarvikctl [global options] archive list [filters]
       tarvikctl [global options] archive show ID
       tarvikctl [global options] archive export ID... [-o FILE | -d FOLDER]
       tarvikctl [global options] archive import FILE...
       tarvikctl [global options] archive sync

The archive of every download. &quot;tarvikctl archive list --help&quot; and the others tell more.
</source>
        <translation>Использование: tarvikctl [общие параметры] archive list [фильтры]
       tarvikctl [общие параметры] archive show ID
       tarvikctl [общие параметры] archive export ID... [-o ФАЙЛ | -d ПАПКА]
       tarvikctl [общие параметры] archive import ФАЙЛ...
       tarvikctl [общие параметры] archive sync

Архив всех загрузок. Подробнее — «tarvikctl archive list --help» и остальные.
</translation>
    </message>
    <message>
        <source>archive: say list, show, export, import or sync.</source>
        <translation>archive: укажите list, show, export, import или sync.</translation>
    </message>
    <message>
        <source>archive: unknown action &quot;%1&quot;; say list, show, export, import or sync.</source>
        <translation>archive: неизвестное действие «%1»; укажите list, show, export, import или sync.</translation>
    </message>
    <message numerus="yes">
        <source>Not yet in the team archive (%n entries wait in yours; &quot;tarvikctl archive sync&quot; delivers them): %1</source>
        <translation>
            <numerusform>Ещё не в общем архиве (%n запись ждёт в вашем; её передаст «tarvikctl archive sync»): %1</numerusform>
            <numerusform>Ещё не в общем архиве (%n записи ждут в вашем; их передаст «tarvikctl archive sync»): %1</numerusform>
            <numerusform>Ещё не в общем архиве (%n записей ждут в вашем; их передаст «tarvikctl archive sync»): %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Delivered: %1
Waiting: %2
</source>
        <translation>Передано: %1
Ожидают: %2
</translation>
    </message>
    <message>
        <source>Add CSV files of %1 tables, as the program writes them, to the archive under the current job.</source>
        <extracomment>%1: the tables&apos; names, joined with &quot;or&quot;</extracomment>
        <translation>Добавить в архив под текущей работой CSV-файлы таблиц %1 в том виде, в каком их записывает программа.</translation>
    </message>
    <message>
        <source>Take every file as &lt;kind&gt; (%1) instead of knowing it by its heading.</source>
        <translation>Считать каждый файл видом &lt;kind&gt; (%1), а не определять вид по заголовку.</translation>
    </message>
    <message>
        <source>archive import: --kind is %1.</source>
        <translation>archive import: --kind — это %1.</translation>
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
        <source>&amp;Reconnect when the link comes back</source>
        <translation>&amp;Переподключаться при восстановлении связи</translation>
    </message>
    <message>
        <source>Verify after sending</source>
        <translation>Проверять после передачи</translation>
    </message>
    <message>
        <source>After &quot;Send configuration&quot;, load the tester&apos;s configuration again and name any parameter it did not take.</source>
        <translation>После «Передать конфигурацию в прибор» снова загрузить конфигурацию тестера и назвать параметры, которые он не принял.</translation>
    </message>
    <message>
        <source>After a hang-up or a silent tester, the device view connects again every few seconds until you press Off.</source>
        <translation>После разрыва линии или молчания тестера окно устройства подключается снова каждые несколько секунд, пока вы не нажмёте «Выкл».</translation>
    </message>
    <message>
        <source>&amp;Team archive</source>
        <translation>&amp;Общий архив</translation>
    </message>
    <message>
        <source>Every download is also delivered to a PostgreSQL database that the team shares. It waits in your own archive while the server cannot be reached.</source>
        <translation>Каждая загрузка передаётся также в общую базу данных PostgreSQL команды. Пока сервер недоступен, она ждёт в вашем архиве.</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Сервер:</translation>
    </message>
    <message>
        <source>server name, address or socket folder</source>
        <translation>имя сервера, адрес или папка сокета</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>По&amp;рт:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;База данных:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>По&amp;льзователь:</translation>
    </message>
</context>
</TS>
