#!/usr/bin/env python3
"""Fills Russian translations into r4id_ru.ts from the table below (context, source) -> text.

Run after `cmake --build <dir> --target update_translations` has added new texts; entries that
the table knows are filled and marked finished, the others are listed so they can be added.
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
    "...": "...",
    "Warning": "Предупреждение",
    "All (*)": "Все (*)",
    "Choose a filename to save under": "Выберите имя файла для сохранения",
    "Choose a filename to open": "Выберите файл для открытия",
}

TABLE = {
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
    "MainForm": {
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
    "SettingsFormImpl": {
        "System default": "Как в системе",
        "Pleace enter file name": "Пожалуйста, введите имя файла",
    },
    "settingsForm": {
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
                if translation.get("type") == "unfinished" or not translation.text:
                    missing.append((name, source))
                continue
            translation.text = text
            translation.attrib.pop("type", None)
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(TS, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    for name, source in missing:
        print(f"untranslated: {name}: {source!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
