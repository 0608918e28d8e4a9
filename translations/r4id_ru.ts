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
            <source>Can't save screenshot.</source>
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
    </context>
    <context>
        <name>PortComboBox</name>
        <message>
            <source>Serial number: %1</source>
            <translation>Серийный номер: %1</translation>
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
    </context>
</TS>
