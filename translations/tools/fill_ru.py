#!/usr/bin/env python3
"""Fills Russian translations into r4id_ru.ts from the table below (context, source) -> text.

Run after `cmake --build <dir> --target update_translations` has added new texts; entries that
the table knows are filled and marked finished, the others are listed so they can be added (and
the script ends with status 1). Texts that must read the same in every language (key names,
shortcuts, words written into files and matched when read back) are in the table as themselves.
"""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TS = os.path.join(HERE, "..", "r4id_ru.ts")

# Texts shared by every context.
COMMON = {
    "r4id": "r4id",
    "Ctrl+Q": "Ctrl+Q", "Ctrl+N": "Ctrl+N", "Ctrl+O": "Ctrl+O", "Ctrl+S": "Ctrl+S",
    "Ctrl+Shift+S": "Ctrl+Shift+S",
    "Ctrl+L": "Ctrl+L", "Ctrl+K": "Ctrl+K", "Esc": "Esc",
    "TarvikRC": "TarvikRC", "TarvikRC *": "TarvikRC *",
    "Return": "Return",
    "Error": "Ошибка",
    "Error while loading": "Ошибка при загрузке",
    "Error while loading configuration.": "Ошибка при загрузке конфигурации.",
    "Can't open file": "Не удалось открыть файл",
    "File is incorrect": "Неверный формат файла",
    "Nothing to save": "Нечего сохранять",
    "...": "...",
    "Warning": "Предупреждение",
    "All (*)": "Все (*)",
    "Choose a filename to save under": "Выберите имя файла для сохранения",
    "Choose a filename to open": "Выберите файл для открытия",
}

TABLE = {
    "FileProblem": {
        "it is a folder, not a file": "это папка, а не файл",
        "there is a folder of that name": "папка с таким именем уже есть",
        "the folder %1 does not exist": "папки %1 нет",
        "%1 is not a folder": "%1 не является папкой",
        "there is no such file": "такого файла нет",
        "permission to read it is denied": "нет прав на чтение",
        "the file is read-only": "файл только для чтения",
        "permission to write in the folder %1 is denied": "нет прав на запись в папку %1",
        "the system gave no reason": "система не сообщила причину",
    },
    "ConfigVerify": {
        "Read back from the tester: it took every parameter.":
            "Прочитано из тестера: он принял все параметры.",
        "Read back from the tester: it did not take these parameters:":
            "Прочитано из тестера: он не принял эти параметры:",
        "(not shown)": "(не показывается)",
    },
    "Config": {
        "its draft in the folder for temporary files could not be written":
            "не удалось записать его черновик в папку временных файлов",
    },
    "WholeFile": {
        "the file on disk is shorter than what was written":
            "файл на диске короче записанного",
    },
    "SlaPdfReport": {
        "the page could not be drawn": "не удалось нарисовать страницу",
    },
    "ConfigTransfer": {
        "it is larger than %1 bytes.": "он больше %1 байт.",
        "it is not in the configuration file format.": "он не в формате файла конфигурации.",
        "it has no [%1] section.": "в нём нет раздела [%1].",
        "Configuration was \nsucsessfully load": "Конфигурация \nуспешно загружена",
        "Error while sending configuration.": "Ошибка при передаче конфигурации.",
        "Configuration was \nsucsessfully send": "Конфигурация \nуспешно передана",
    },
    "DeviceView": {
        "%1: the tester stopped answering.": "%1: тестер перестал отвечать.",
        "%1: the line was hung up (cable or adapter unplugged).":
            "%1: линия разорвана (отключён кабель или адаптер).",
        "Error while reading/writing com port!": "Ошибка чтения/записи COM-порта!",
        "fps: ": "кадр/с: ",
        ", Compress: ": ", сжатие: ",
        "Not connected": "Нет подключения",
        "Connecting…": "Подключение…",
        "Link lost at %1": "Связь потеряна в %1",
        "Connecting again in %1 s…": "Повторное подключение через %1 с…",
        "Connecting again…": "Повторное подключение…",
    },
    "ScreenView": {
        "Picture of %1": "Снимок от %1",
    },
    # Names of the tester's parameters, as its own menus group them.
    "ExtListView": {
        "Changed since the configuration was last loaded, opened or saved":
            "Изменено после последней загрузки, открытия или сохранения конфигурации",
        "Parameter": "Параметр",
        "Value": "Значение",
        "(*)": "(*)",
        "Mode": "Режим",
        "Line interface": "Линейный интерфейс",
        "Struct cycle": "Цикловая структура",
        "CRC-4": "CRC-4",
        "Line code": "Линейный код",
        "Send sync": "Синхр. передачи",
        "Long haul": "Длинная линия",
        "Receive": "Приём",
        "Test speed": "Скорость теста",
        "Transmit": "Передача",
        "Send": "Передача",
        "Test Pattern": "Тестовый сигнал",
        "Type": "Тип",
        "User bytes": "Байты пользователя",
        "Invert Rx": "Инверсия приёма",
        "Invert Tx": "Инверсия передачи",
        "T/S send": "КИ передачи",
        "Voice function": "Тональный канал",
        "Source": "Источник",
        "Sensit": "Чувствит.",
        "T/S recv": "КИ приёма",
        "Phone": "Телефон",
        "Volume": "Громкость",
        "Error type": "Тип ошибок",
        "Insert Errors": "Ввод ошибок",
        "Speed": "Интенсивность",
        "Count": "Количество",
        "Alarm type": "Тип аварии",
        "Time": "Время",
        "Meas. time": "Время измер.",
        "Configuration": "Конфигурация",
        "Basic settings": "Основные настройки",
        "Auto power off": "Автовыключение",
        "LCD auto off": "Автоотключение ЖКИ",
        "Language": "Язык",
        "Coding": "Кодирование",
        "Gener. ARA": "Генер. ARA",
        "Gener. AAIS": "Генер. AAIS",
        "Gener. AEBE": "Генер. AEBE",
        "Auto recirding": "Автозапись",
        "Leds bridhtness": "Яркость светодиодов",
        "Context menu": "Контекстное меню",
        "Backlight": "Подсветка",
        "Contrast": "Контраст",
        "Keyboard beep": "Звук клавиш",
    },
    "LedFrame": {
        "LOS: loss of signal": "LOS: потеря сигнала",
        "AIS: alarm indication signal": "AIS: сигнал индикации аварии",
        "LOF: loss of frame alignment": "LOF: потеря цикловой синхронизации",
        "LOM: loss of multiframe alignment": "LOM: потеря сверхцикловой синхронизации",
        "RDI: remote defect indication": "RDI: индикация неисправности на удалённой стороне",
        "SER: errors in the received signal": "SER: ошибки в принимаемом сигнале",
        "RMA: remote multiframe alarm": "RMA: сверхцикловая авария на удалённой стороне",
        "LSS: loss of test sequence synchronisation": "LSS: потеря синхронизации испытательной последовательности",
        "Can't open log file": "Не удалось открыть файл журнала",
    },
    "Meas": {
        "no points to judge": "нет точек для оценки",
        "PASS (%1 points)": "НОРМА (точек: %1)",
        "FAIL (%1 of %2 points outside)": "НЕ НОРМА (вне маски %1 из %2 точек)",
        "MTJ against the G.823 mask: %1": "MTJ относительно маски G.823: %1",
        "JTF against G.736 with jitter reduction: %1; without jitter reduction: %2":
            "JTF относительно G.736 с подавлением джиттера: %1; без подавления джиттера: %2",
        "Loading data": "Загрузка данных",
        "Copy": "Копирование",
        "row": "стр.",
        "Events statistics\n was loaded succesfully": "Статистика событий\n успешно загружена",
        "Jitter measurements\n was loaded succesfully": "Измерения джиттера\n успешно загружены",
        "MTJ characteristics\n was loaded succesfully": "Характеристика MTJ\n успешно загружена",
        "JTF characteristics\n was loaded succesfully": "Характеристика JTF\n успешно загружена",
    },
    "MeasurementChart": {
        "Whole chart": "Весь график",
        "The mouse wheel over the chart zooms the horizontal axis, with Shift the vertical one, and a drag moves it; this button (or a double-click) shows the whole chart again.": "Колесо мыши над графиком меняет масштаб по горизонтальной оси, с Shift — по вертикальной, перетаскивание сдвигает график; эта кнопка (или двойной щелчок) снова показывает весь график.",
        "Logarithmic scale": "Логарифмическая шкала",
        "Errors per minute on a logarithmic scale; minutes without errors lie on the bottom edge.": "Ошибки в минуту в логарифмической шкале; минуты без ошибок лежат на нижнем краю.",
        "Click an entry to hide or show its lines.": "Щелчок по элементу скрывает или показывает его линии.",
        "%1 UTC": "%1 UTC",
        "No errors, no alarms": "Ни ошибок, ни аварий",
        "Measurement": "Измерение",
        "%1, %2": "%1, %2",
        "%1, tester No. %2, %3": "%1, прибор № %2, %3",
        "Frequency, Hz": "Частота, Гц",
        "No measurement loaded": "Измерение не загружено",
        "Errors per minute": "Ошибок в минуту",
        "Hours since %1 UTC": "Часы от %1 UTC",
        "Alarm minutes": "Минуты с авариями",
        "Event statistics: no recorded minutes": "Статистика событий: нет записанных минут",
        "Event statistics from %1 UTC, %2 minutes: %3 with errors, %4 in alarm":
            "Статистика событий с %1 UTC, минут: %2, с ошибками: %3, с авариями: %4",
        "Jitter measurements": "Измерения джиттера",
        "N": "N",
        "Jitter, UI": "Джиттер, UI",
        "Jitter: no values": "Джиттер: нет значений",
        "Jitter: %1 values, peak %2 UI": "Джиттер: значений %1, пиковое %2 UI",
        "Maximum tolerable jitter": "Максимально допустимый джиттер",
        "Tolerable jitter, UI": "Допустимый джиттер, UI",
        "G.823 lower limit": "Нижняя граница G.823",
        "Tolerable jitter": "Допустимый джиттер",
        "Below the mask": "Ниже маски",
        "Jitter transfer function": "Передаточная функция джиттера",
        "Gain, dB": "Усиление, дБ",
        "G.736, jitter reduction": "G.736, с подавлением джиттера",
        "G.736, no jitter reduction": "G.736, без подавления джиттера",
        "Transfer Function": "Передаточная функция",
        "Above the jitter reduction mask": "Выше маски с подавлением джиттера",
        "Above both masks": "Выше обеих масок",
        "PNG image (*.png)": "Изображение PNG (*.png)",
        "SVG image (*.svg)": "Изображение SVG (*.svg)",
        "Save chart": "Сохранить график",
        "Can't save chart": "Не удалось сохранить график",
    },
    # Put around a pattern: "'" + pattern + "' is not a valid heximal number."
    "Keypad": {
        "F1": "F1",
        "F2": "F2",
        "F3": "F3",
        "F4": "F4",
        "M1": "M1",
        "M2": "M2",
        "MM": "MM",
        "CM": "CM",
        "Esc": "Esc",
        "Up": "Вверх",
        "Down": "Вниз",
        "Left": "Влево",
        "Right": "Вправо",
        "Enter": "Ввод",
        "Tester key %1\nPC key: %2": "Клавиша прибора %1\nКлавиша ПК: %2",
    },
    "ParamStore": {
        "'": "«",
        "' is not a valid heximal number.": "» не является шестнадцатеричным числом.",
    },
    "SerialPort": {
        "No port name is configured.": "Порт не выбран в настройках.",
        "The port is in use by another program.": "Порт занят другой программой.",
        "This device is not a serial port.": "Это устройство не является последовательным портом.",
        "The line speed %1 is not supported here.": "Скорость %1 бит/с здесь не поддерживается.",
        "The device was disconnected.": "Устройство отключено.",
        "The port is not open.": "Порт не открыт.",
        "The device does not accept data.": "Устройство не принимает данные.",
    },
    "SLA": {
        "Values and norms are ratios: the tester's %ES, %SES and %BBE divided by 100.":
            "Значения и нормы — доли: %ES, %SES и %BBE тестера, делённые на 100.",
        "Values, S1 and S2 are seconds with errors in the measurement time of %1 s: the tester's "
        "%ES and %SES divided by 100 and multiplied by %1.":
            "Значения, S1 и S2 — секунды с ошибками за время измерения %1 с: %ES и %SES тестера, "
            "делённые на 100 и умноженные на %1.",
        "Not response for AT": "Нет ответа на команду AT",
        "Error: too long part length": "Ошибка: слишком большая длина участка",
        "Passed": "Норма",
        "Not passed": "Не норма",
        "Passed conditionally": "Условно норма",
        "Test passed": "Тест пройден",
        "Test not passed": "Тест не пройден",
        "Test passed conditionally": "Тест пройден условно",
        "Current Vals": "Текущие значения",
        "Result": "Результат",
        "Total:": "Всего:",
        "Norm": "Норма",
    },
    # "PIN" and "PBN" are written into structure files and matched when they are read back: they
    # stay as they are in every language.
    "SLAWidget": {
        "%1, line %2: ": "%1, строка %2: ",
        "more than %1 parts.": "больше %1 участков.",
        "the file is larger than %1 bytes.": "файл больше %1 байт.",
        "an empty line.": "пустая строка.",
        "Loading the G.821 figures": "Загрузка показателей G.821",
        "PIN: a part in an intra-zone primary network.\nPBN: a part in the primary backbone network.\nEach type has its own share tables.": "PIN: участок внутризоновой первичной сети.\nPBN: участок магистральной первичной сети.\nДля каждого типа свои таблицы долей.",
        "The part belongs to the international section of the connection.\nUnder the operational norm it takes the international share table (up to 30000 km);\nthe permanent norm ignores the mark.": "Участок относится к международной части соединения.\nПри оперативной норме для него берётся международная таблица долей (до 30000 км);\nдолговременная норма эту отметку не учитывает.",
        "RRS: the part runs over a radio-relay system.\nUnder the permanent norm, a marked part longer than 2500 km raises the SESR norm by 5 %.": "RRS: участок проходит по радиорелейной системе передачи.\nПри долговременной норме отмеченный участок длиннее 2500 км повышает норму SESR на 5 %.",
        "STS: the part runs over a satellite transmission system.\nUnder the permanent norm, a marked part raises the SESR norm by 1 %.": "STS: участок проходит по спутниковой системе передачи.\nПри долговременной норме отмеченный участок повышает норму SESR на 1 %.",
        "Length of the part in kilometres, an upper bound: the part takes the share of the first table step\nat or above this length.": "Длина участка в километрах, верхняя граница: участку достаётся доля первой ступени таблицы,\nне меньшей этой длины.",
        "Operativ: the objectives of a check in operation, which depend on the check type and the measurement time.\nPermanent: the long-term objectives of the connection.": "Оперативная: нормы проверки в процессе эксплуатации, зависящие от вида проверки и времени измерения.\nДолговременная: долговременные нормы соединения.",
        "Service Level Agreement": "Соглашение об уровне обслуживания",
        "Date": "Дата",
        "Device": "Прибор",
        "Norm": "Норма",
        "Check type": "Вид проверки",
        "Measurmets time": "Время измерений",
        "Network struct": "Структура сети",
        "%n more part(s) not shown": ["Ещё %n участок не показан", "Ещё %n участка не показаны",
                                      "Ещё %n участков не показаны"],
        "Testing results": "Результаты испытаний",
        "Tarvik-E1 2 Mbit/s communications tester": "Тестер каналов связи 2 Мбит/с Тарвик-Е1",
        "s/n": "зав. №",
        "Operativ": "Оперативная",
        "Permanent": "Долговременная",
        "PIN": "PIN",
        "PBN": "PBN",
        "Bringing into servise": "Ввод в эксплуатацию",
        "After repair": "После ремонта",
        "Low quality": "Низкое качество",
        "15min": "15 мин",
        "1hrs": "1 ч",
        "2hrs": "2 ч",
        "24hrs": "24 ч",
        "Part number": "Число участков",
        "Network type": "Тип сети",
        "Internationl part": "Междунар. участок",
        "RRS": "RRS",
        "STS": "STS",
        "Length, km ( <= )": "Длина, км ( <= )",
        "Open network struct": "Открыть структуру сети",
        "Save network struct": "Сохранить структуру сети",
        "Check": "Проверить",
        "Create Report": "Создать отчёт",
        "Create PDF report": "Создать отчёт PDF",
        "Parts number = 0": "Число участков = 0",
        "Data was sucsessfully load": "Данные успешно загружены",
        "csv format (*.csv)": "Формат CSV (*.csv)",
        "Press check before": "Сначала нажмите «Проверить»",
        "PDF document (*.pdf)": "Документ PDF (*.pdf)",
    },
    "TimeSlotForm": {
        "All": "Все",
        "None": "Ни одного",
        "Switch on every slot that can be switched": "Включить все доступные интервалы",
        "Switch off every slot that can be switched": "Выключить все доступные интервалы",
        "Select TimeSlot": "Выбор канального интервала",
        "Ok": "Ок",
        "Cancel": "Отмена",
    },
    "AboutForm": {
        "Close": "Закрыть",
        "about": "О программе",
        "Tarvik-E1\nremote control subsystem": "Тарвик-Е1\nподсистема удалённого управления",
        "v.": "в.",
        "Made by the TarvikRC developers.\nQuestions and reports: support@tarvik.example":
            "Разработчики TarvikRC.\nВопросы и сообщения об ошибках: support@tarvik.example",
    },
    "HelpForm": {
        "Help": "Справка", "Home": "Начало", "Back": "Назад", "Close": "Закрыть",
    },
    # The keypad's accelerators are key names that QKeySequence reads: they stay in English.
    "MainForm": {
        "Save Configuration &As...": "Сохранить конфигурацию &как...",
        "F1": "F1", "F2": "F2", "F3": "F3", "F4": "F4", "1": "1", "2": "2",
        "Home": "Home", "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right",
        "Menu": "Menu",
        "Device view": "Прибор",
        "On": "Вкл",
        "Configuration": "Конфигурация",
        "New": "Новая", "Open": "Открыть", "Save": "Сохранить", "Get": "Получить",
        "Set": "Передать",
        "Measurement": "Измерение",
        "Measurements table": "Таблица измерений",
        "Events Statistic": "Статистика событий",
        "Jitter Measurements": "Измерения джиттера",
        "Maximum Tolerable Jitter": "Максимально допустимый джиттер",
        "Jitter Transfer Function": "Передаточная функция джиттера",
        "Service Level Agreement": "Соглашение об уровне обслуживания",
        "&File": "&Файл",
        "Device &view": "&Прибор",
        "&Configuration": "&Конфигурация",
        "&Measurements": "&Измерения",
        "S&LA": "S&LA",
        "&Settings": "&Настройки",
        "&Help": "&Справка",
        "config": "Конфигурация",
        "Measurements": "Измерения",
        "Deice view": "Прибор",
        "Settings": "Настройки",
        "Help": "Справка",
        "Exit": "Выход",
        "Save screen": "Сохранить экран",
        "New Configuration": "Новая конфигурация",
        "Open Configuration": "Открыть конфигурацию",
        "Save Configuration": "Сохранить конфигурацию",
        "Load configuration": "Загрузить конфигурацию из прибора",
        "Send configuration": "Передать конфигурацию в прибор",
        "Save Table": "Сохранить таблицу",
        "Save chart": "Сохранить график",
        "Load Events Statistics": "Загрузить статистику событий",
        "Load Jitter Measurements": "Загрузить измерения джиттера",
        "Load MTJ Measurements": "Загрузить характеристику MTJ",
        "Load JTF Measurements": "Загрузить характеристику JTF",
        "Load Measurements results": "Загрузить результаты измерений",
        "Load Network Struct": "Открыть структуру сети",
        "Save Network Struct": "Сохранить структуру сети",
        "Check": "Проверить",
        "Create Report": "Создать отчёт",
        "Create PDF report": "Создать отчёт PDF",
        "About": "О программе",
        # The menu items, each with a letter of its own within its menu.
        "E&xit": "&Выход",
        "&Save screen": "Сохранить &экран",
        "&New Configuration": "&Новая конфигурация",
        "&Open Configuration": "&Открыть конфигурацию",
        "&Save Configuration": "&Сохранить конфигурацию",
        "&Load configuration": "&Загрузить конфигурацию из прибора",
        "Sen&d configuration": "&Передать конфигурацию в прибор",
        "Save &Table": "Сохранить &таблицу",
        "Save c&hart": "Сохранить &график",
        "Load &Events Statistics": "Загрузить &статистику событий",
        "Load &Jitter Measurements": "Загрузить измерения &джиттера",
        "Load &MTJ Measurements": "Загрузить характеристику &MTJ",
        "Load JT&F Measurements": "Загрузить характеристику JT&F",
        "Load Measurements &results": "Загрузить &результаты измерений",
        "&Load Network Struct": "&Открыть структуру сети",
        "&Save Network Struct": "&Сохранить структуру сети",
        "&Check": "&Проверить",
        "Create &Report": "Создать о&тчёт",
        "Create &PDF report": "Создать отчёт &PDF",
        "&About": "&О программе",
    },
    "MainformImpl": {
        "&Connect": "&Подключить",
        "&Disconnect": "&Отключить",
        "Connect to the tester": "Подключиться к тестеру",
        "Disconnect from the tester": "Отключиться от тестера",
        # Progress window labels of the downloads and sends.
        "Loading the configuration": "Загрузка конфигурации",
        "Sending the configuration": "Передача конфигурации",
        "Loading the measurement results": "Загрузка результатов измерений",
        "Loading the event statistics": "Загрузка статистики событий",
        "Loading the jitter measurements": "Загрузка измерений джиттера",
        "Loading the MTJ characteristic": "Загрузка характеристики MTJ",
        "Loading the JTF characteristic": "Загрузка характеристики JTF",
        "The configuration has been modified\nDo you whant to save changes?":
            "Конфигурация была изменена\nСохранить изменения?",
        "Save screen as...": "Сохранить экран как...",
        "Screenshot saved.": "Снимок экрана сохранён.",
        "Can't save screenshot.": "Не удалось сохранить снимок экрана.",
        "Off": "Выкл",
        "On": "Вкл",
        "Screen si&ze": "Р&азмер экрана",
        "&Fit to the window": "&По размеру окна",
        "&%1×": "&%1×",
    },
    "PortComboBox": {
        "Serial number: %1": "Серийный номер: %1",
    },
    "ConnectionStatus": {
        "no port set": "порт не задан",
        "%1, system line speed": "%1, скорость системы",
        "%1, %2 baud": "%1, %2 бод",
        "Not connected: %1": "Нет подключения: %1",
        "Connecting to %1...": "Подключение к %1...",
        "Connected to %1": "Подключено к %1",
        "Link lost; connecting again to %1": "Связь потеряна; повторное подключение к %1",
        "Tester s/n %1, firmware %2": "Тестер № %1, прошивка %2",
        "No tester identified yet": "Тестер ещё не опознан",
        "Alarm log: %1": "Журнал аварий: %1",
        "Alarm states are logged to %1": "Состояния аварий записываются в %1",
        "Alarm log: off": "Журнал аварий: выкл.",
    },
    "MeasJobs": {
        "Loading data": "Загрузка данных",
    },
    "SettingsFormImpl": {
        "Check that the tester is switched on and its cable is plugged in, and that --port names "
        "the port it is on and --speed the tester's line speed.":
            "Проверьте, что тестер включён и кабель подключён, что --port указывает порт, к "
            "которому он подключён, а --speed — скорость линии тестера.",
        "The device on %1 did not identify itself as the tester.":
            "Устройство на %1 не опознано как тестер.",
        "The tester does not answer on %1.": "Тестер не отвечает на %1.",
        "Check that the tester is switched on and its cable is plugged in, and that Settings name the port it is on and the tester's line speed.":
            "Проверьте, что тестер включён и кабель подключён, а в настройках указаны порт, к которому он подключён, и скорость линии тестера.",
        "the line speed the system set": "скорость, заданная системой",
        "%1 baud": "%1 бод",
        # Why the tester could not be reached (link/DeviceProtocol.cpp).
        "The device on %1 did not identify itself as the tester.":
            "Устройство на %1 не назвалось тестером.",
        "The tester does not answer on %1.": "Тестер не отвечает на %1.",
        "Check that the tester is switched on and its cable is plugged in, and that "
        "Settings name the port it is on and the tester's line speed.":
            "Проверьте, что тестер включён и кабель подключён, а в настройках указаны порт "
            "тестера и его скорость линии.",
        "the line speed the system set": "скорость линии, заданная системой",
        "%1 baud": "%1 бод",
        # "Find tester" and "Test" (app/SettingsFormTester.cpp).
        "Find tester": "Найти тестер",
        "Test": "Проверить",
        "Stop": "Остановить",
        "%1 (too old)": "%1 (устарела)",
        "Another exchange with the tester is running. Try again when it has ended.":
            "Идёт другой обмен с тестером. Повторите, когда он закончится.",
        "The system lists no serial port. Type the port name and press \"Test\".":
            "Система не знает ни одного последовательного порта. Введите имя порта и нажмите "
            "«Проверить».",
        "Looking for the tester (ports to try: %1)...": "Поиск тестера (портов для проверки: %1)...",
        "Looking for the tester: port %1 of %2...": "Поиск тестера: порт %1 из %2...",
        "Search stopped.": "Поиск остановлен.",
        "Testers found: %1. Click one to use its port.":
            "Найдено тестеров: %1. Щёлкните по тестеру, чтобы выбрать его порт.",
        "No tester answered.": "Ни один тестер не ответил.",
        "In use by another program, not tried: %1.":
            "Заняты другой программой, не проверялись: %1.",
        "Type or pick the port the tester is on first.":
            "Сначала введите или выберите порт, к которому подключён тестер.",
        "Tester found on %1: serial number %2, firmware %3.":
            "Тестер найден на %1: серийный номер %2, прошивка %3.",
        "Test stopped.": "Проверка остановлена.",
        "Testing %1...": "Проверка %1...",
        "System default": "Как в системе",
        "Pleace enter file name": "Пожалуйста, введите имя файла",
        # Opening the tester's port (link/DeviceProtocol.cpp).
        "Can't open port: ": "Не удалось открыть порт: ",
        "To use it, join the group \"%1\" that owns the device (usually \"dialout\"), "
        "for example with \"sudo usermod -aG %1 $USER\", then log out and in again.":
            "Чтобы работать с ним, войдите в группу «%1», которой принадлежит устройство "
            "(обычно «dialout»), например командой \"sudo usermod -aG %1 $USER\", "
            "затем выйдите из системы и войдите снова.",
        "MCU version incompatible!": "Несовместимая версия MCU!",
        "\nCurrent  version: ": "\nТекущая версия: ",
        "\nRequired version: ": "\nТребуемая версия: ",
    },
    # The command-line tool: option names, command words and file names stay as they are typed.
    "TarvikCtl": {
        "Load the tester's configuration again after sending and name any parameter it did not take (exit status 1 then).":
            "После передачи снова загрузить конфигурацию тестера и назвать параметры, которые он не принял (тогда код завершения 1).",
        "No port is configured: give the tester's port with --port NAME.":
            "Порт не задан: укажите порт тестера параметром --port ИМЯ.",
        "--speed %1 is not supported; the speeds are %2.":
            "--speed %1 не поддерживается; возможные скорости: %2.",
        "Show this help.": "Показать эту справку.",
        "Usage: tarvikctl [global options] %1": "Использование: tarvikctl [общие параметры] %1",
        "Try \"tarvikctl %1 --help\".": "Справка: \"tarvikctl %1 --help\".",
        "an argument is missing.": "не хватает аргумента.",
        "too many arguments.": "слишком много аргументов.",
        "The port is busy with another exchange.": "Порт занят другим обменом.",
        "Interrupted.": "Прервано.",
        "standard output": "стандартный вывод",
        "Write to <file> (replaced whole) instead of standard output.":
            "Записать в <file> (файл заменяется целиком) вместо стандартного вывода.",
        "Loading the configuration": "Загрузка конфигурации",
        "Warning: %1": "Предупреждение: %1",
        "Read the tester's configuration and write it as the window's \"Save Configuration\" does.":
            "Прочитать конфигурацию тестера и записать её так же, как «Save Configuration» в окне.",
        "Read a configuration file as the window's \"Open Configuration\" does and send it to the tester.":
            "Прочитать файл конфигурации так же, как «Open Configuration» в окне, и передать его "
            "тестеру.",
        "Sending the configuration": "Передача конфигурации",
        "List the 44 parameters as \"group / parameter: value\" lines, from a configuration file or, without one, from the tester.":
            "Вывести 44 параметра строками «группа / параметр: значение» из файла конфигурации "
            "или, без файла, из тестера.",
        "Show the tester's serial number and firmware version.":
            "Показать серийный номер и версию прошивки тестера.",
        "One line of JSON: port, serial, firmware, version.":
            "Одна строка JSON: port, serial, firmware, version.",
        "Identifying the tester": "Опознание тестера",
        "Serial number: %1\nFirmware: %2\n": "Серийный номер: %1\nПрошивка: %2\n",
        "Usage: tarvikctl [global options] config get [-o FILE]\n       tarvikctl [global options] config send FILE\n       tarvikctl [global options] config show [FILE]\n\nThe tester's configuration: read it, send a file to it, or list it.\n\"tarvikctl config get --help\" and the others tell more.\n":
            "Использование: tarvikctl [общие параметры] config get [-o ФАЙЛ]\n"
            "       tarvikctl [общие параметры] config send ФАЙЛ\n"
            "       tarvikctl [общие параметры] config show [ФАЙЛ]\n\n"
            "Конфигурация тестера: прочитать её, передать тестеру файл или вывести список.\n"
            "Подробнее: \"tarvikctl config get --help\" и так далее.\n",
        "config: say get, send or show.": "config: укажите get, send или show.",
        "config: unknown action \"%1\"; say get, send or show.":
            "config: неизвестное действие «%1»; укажите get, send или show.",
        "Download the measurement results text and write it as the window's \"Save\" does.":
            "Загрузить текст результатов измерений и записать его так же, как «Save» в окне.",
        "Loading the measurement results": "Загрузка результатов измерений",
        "Download the 24-hour event statistics and write the table as the window's CSV export does.":
            "Загрузить суточную статистику событий и записать таблицу так же, как экспорт CSV "
            "в окне.",
        "Loading the event statistics": "Загрузка статистики событий",
        "Download the jitter measurements and write the table as the window's CSV export does.":
            "Загрузить измерения джиттера и записать таблицу так же, как экспорт CSV в окне.",
        "Loading the jitter measurements": "Загрузка измерений джиттера",
        "Download the maximum tolerable jitter and write the table as the window's CSV export does.":
            "Загрузить максимально допустимый джиттер и записать таблицу так же, как экспорт CSV "
            "в окне.",
        "Loading the MTJ characteristic": "Загрузка характеристики MTJ",
        "Download the jitter transfer function and write the table as the window's CSV export does.":
            "Загрузить передаточную функцию джиттера и записать таблицу так же, как экспорт CSV "
            "в окне.",
        "Loading the JTF characteristic": "Загрузка характеристики JTF",
        "serial number and firmware version": "серийный номер и версия прошивки",
        "read, send or list the configuration": "чтение, передача или список конфигурации",
        "the measurement results text": "текст результатов измерений",
        "the event statistics table (CSV)": "таблица статистики событий (CSV)",
        "the jitter measurements table (CSV)": "таблица измерений джиттера (CSV)",
        "the MTJ characteristic table (CSV)": "таблица характеристики MTJ (CSV)",
        "the JTF characteristic table (CSV)": "таблица характеристики JTF (CSV)",
        "the SLA check, its report and PDF": "проверка SLA, отчёт и PDF",
        "one mirrored screen as a picture": "снимок экрана тестера",
        "press tester keys": "нажать клавиши тестера",
        "follow the alarm LEDs until interrupted": "следить за аварийными индикаторами до прерывания",
        "Usage: tarvikctl [--port NAME] [--speed BAUD] [--quiet|--verbose] COMMAND ...\n\nThe Tarvik-E1 tester from the command line: the same downloads, files and checks as the TarvikRC window, without a display. The port and speed default to the window's settings.\n\n":
            "Использование: tarvikctl [--port ИМЯ] [--speed БОД] [--quiet|--verbose] КОМАНДА ...\n\n"
            "Тестер Tarvik-E1 из командной строки: те же загрузки, файлы и проверки, что и в окне "
            "TarvikRC, без дисплея. Порт и скорость по умолчанию берутся из настроек окна.\n\n",
        "Commands:": "Команды:",
        "\"tarvikctl COMMAND --help\" describes a command. Exit status: 0 success, 1 tester or line failure, 2 usage, 3 file error, 4 SLA not passed, 130 interrupted.":
            "\"tarvikctl КОМАНДА --help\" описывает команду. Код завершения: 0 успех, 1 сбой тестера "
            "или линии, 2 ошибка вызова, 3 ошибка файла, 4 SLA не пройдена, 130 прервано.",
        "The tester's port (default: the window's).": "Порт тестера (по умолчанию — из окна).",
        "The line speed in baud (default: the window's).":
            "Скорость линии в бодах (по умолчанию — из окна).",
        "Errors only: no progress, no notes.": "Только ошибки: без хода работы и пояснений.",
        "Also show every byte on the wire.": "Показывать также каждый байт на линии.",
        "Show the version.": "Показать версию.",
        "Try \"tarvikctl --help\".": "Справка: \"tarvikctl --help\".",
        "--quiet and --verbose exclude each other.": "--quiet и --verbose исключают друг друга.",
        "--speed needs a line speed in baud, such as 115200.":
            "--speed требует скорость линии в бодах, например 115200.",
        "say which command to run.": "укажите команду.",
        "unknown command \"%1\".": "неизвестная команда «%1».",
        "%1 left": "осталось %1",
        "Press the tester's keys, in order. Keys: %1.":
            "Нажать клавиши тестера по порядку. Клавиши: %1.",
        "keys: unknown key \"%1\"; the keys are %2.":
            "keys: неизвестная клавиша «%1»; клавиши: %2.",
        "Pressing keys": "Нажатие клавиш",
        "Follow the alarm LEDs until interrupted, printing each change into or out of alarm as the window's alarm log does. A tester that stops answering is connected again.":
            "Следить за аварийными индикаторами до прерывания и выводить каждый вход в аварию и "
            "выход из неё так же, как журнал аварий окна. К переставшему отвечать тестеру "
            "программа подключается снова.",
        "Also append each line to <file>.": "Дописывать также каждую строку в <file>.",
        "the tester answers again.": "тестер снова отвечает.",
        "the connection ended.": "соединение завершилось.",
        "Connecting again in %1 s.": "Повторное подключение через %1 с.",
        "Save one mirrored screen of the tester as a picture; the file's suffix names the format (PNG without one).":
            "Сохранить снимок экрана тестера; расширение файла задаёт формат (без расширения — PNG).",
        "The picture to write.": "Файл снимка.",
        "screen: say where to write the picture with -o FILE.png.":
            "screen: укажите файл снимка: -o ФАЙЛ.png.",
        "screen: cannot write pictures of the kind \"%1\".":
            "screen: снимки вида «%1» записать нельзя.",
        "Fetching the screen": "Получение экрана",
        "The tester's screen frames could not be decoded.":
            "Кадры экрана тестера не удалось расшифровать.",
        "Download the tester's G.821 figures and judge them against the network structure as the window's SLA page does. Exit status 4 when the test is not passed.":
            "Загрузить показатели G.821 тестера и оценить их по структуре сети так же, как "
            "страница SLA в окне. Код завершения 4, если проверка не пройдена.",
        "The network structure file, as the SLA page saves it.":
            "Файл структуры сети в том виде, в каком его сохраняет страница SLA.",
        "operational or permanent.": "operational или permanent.",
        "Operational norm: the check type (default: the first, \"%1\").":
            "Оперативная норма: вид проверки (по умолчанию первый, «%1»).",
        "Operational norm: the measurement time, one of %1 (default: the first).":
            "Оперативная норма: время измерения, одно из %1 (по умолчанию первое).",
        "Write the report to <file>.": "Записать отчёт в <file>.",
        "Write the PDF report to <file>.": "Записать отчёт PDF в <file>.",
        "sla: give the network structure with --structure FILE.":
            "sla: укажите структуру сети: --structure ФАЙЛ.",
        "sla: give --norm operational or --norm permanent.":
            "sla: укажите --norm operational или --norm permanent.",
        "sla: the check type is one of: %1.": "sla: вид проверки — один из: %1.",
        "sla: the measurement time is one of: %1.": "sla: время измерения — одно из: %1.",
        "Loading the G.821 figures": "Загрузка показателей G.821",
    },
    "settingsForm": {
        "&Reconnect when the link comes back": "&Переподключаться при восстановлении связи",
        "After a hang-up or a silent tester, the device view connects again every few seconds until you press Off.":
            "После разрыва линии или молчания тестера окно устройства подключается снова каждые несколько секунд, пока вы не нажмёте «Выкл».",
        "Verify after sending": "Проверять после передачи",
        "After \"Send configuration\", load the tester's configuration again and name any parameter it did not take.":
            "После «Передать конфигурацию в прибор» снова загрузить конфигурацию тестера и назвать параметры, которые он не принял.",
        "Find tester": "Найти тестер",
        "Test": "Проверить",
        "Serial number": "Серийный номер",
        "Firmware": "Прошивка",
        "Settings": "Настройки",
        "Port": "Порт",
        "Speed": "Скорость",
        "Log file": "Файл журнала",
        "enabled": "включён",
        "Ok": "Ок",
        "Cancel": "Отмена",
    },
}


def main():
    tree = ET.parse(TS)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        table = TABLE.get(name, {})
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation.get("type") == "vanished" or translation.get("type") == "obsolete":
                continue
            text = table.get(source, COMMON.get(source))
            if text is None:
                filled = "".join(translation.itertext()).strip()
                if translation.get("type") == "unfinished" or not filled:
                    missing.append((name, source))
                continue
            if message.get("numerus") == "yes":
                # Russian has three plural forms: one, few, many.
                forms = text if isinstance(text, list) else [text] * 3
                for child in list(translation):
                    translation.remove(child)
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
            translation.attrib.pop("type", None)
    # The layout lupdate writes, so that a fill after an update changes only translations.
    root = tree.getroot()
    root.text = "\n"
    for context in root:
        ET.indent(context, space="    ")
        context.tail = "\n"
    body = ET.tostring(root, encoding="unicode").replace("'", "&apos;")
    with open(TS, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    for name, source in missing:
        print(f"untranslated: {name}: {source!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
