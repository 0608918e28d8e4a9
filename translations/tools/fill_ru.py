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
    "ConfigTransfer": {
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
    },
    # Names of the tester's parameters, as its own menus group them.
    "ExtListView": {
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
        "Loading the G.821 figures": "Загрузка показателей G.821",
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
        "Select TimeSlot": "Выбор канального интервала",
        "Ok": "Ок",
        "Cancel": "Отмена",
    },
    "AboutForm": {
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
    },
    "MainformImpl": {
        "Connect": "Подключить",
        "Disconnect": "Отключить",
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
    "settingsForm": {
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
