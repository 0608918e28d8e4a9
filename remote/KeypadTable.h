#pragma once

#include <QtGlobal>

#include <array>

// The tester's keys as drawn on the keypad: group id, object name, top-left position inside the
// button group, PC keyboard accelerator, the byte the tester expects, the picture resource and
// the text shown when the picture is missing. Accelerators are translated in the form's context.
namespace Keypad {

struct Key
{
    int id;
    const char *objectName;
    int x;
    int y;
    const char *accelerator;
    char keyByte;
    const char *picture;
    const char *fallbackText;
};

inline constexpr int KeyCount = 14;
inline constexpr int ConnectButtonId = 14; // the connect button shares the group
inline constexpr char OtherKeyByte = 0x20; // any id outside the table (the connect button too)
inline constexpr int ButtonSize = 40;
inline constexpr int PictureSize = 30;
inline constexpr int EscapeId = 7;

inline constexpr std::array<Key, KeyCount> keys = {{
    {0, "f1PushButton", 10, 10, QT_TRANSLATE_NOOP("MainForm", "F1"), 0x31, ":/images/key_f1.png",
     "F1"},
    {1, "f2PushButton", 90, 10, QT_TRANSLATE_NOOP("MainForm", "F2"), 0x32, ":/images/key_f2.png",
     "F2"},
    {2, "f3PushButton", 180, 10, QT_TRANSLATE_NOOP("MainForm", "F3"), 0x33, ":/images/key_f3.png",
     "F3"},
    {3, "f4PushButton", 270, 10, QT_TRANSLATE_NOOP("MainForm", "F4"), 0x34, ":/images/key_f4.png",
     "F4"},
    {4, "m1PushButton", 10, 55, QT_TRANSLATE_NOOP("MainForm", "1"), 0x21, ":/images/key_m1.png",
     "M1"},
    {5, "mmPushButton", 90, 55, QT_TRANSLATE_NOOP("MainForm", "Home"), 0x6D, ":/images/key_mm.png",
     "MM"},
    {6, "upPushButton", 180, 65, QT_TRANSLATE_NOOP("MainForm", "Up"), 0x77, ":/images/key_up.png",
     "^"},
    {7, "escPushButton", 270, 55, QT_TRANSLATE_NOOP("MainForm", "Esc"), 0x1B,
     ":/images/key_esc.png", "Esc"},
    {8, "m2PushButton", 10, 100, QT_TRANSLATE_NOOP("MainForm", "2"), 0x40, ":/images/key_m2.png",
     "M2"},
    {9, "leftPushButton", 140, 105, QT_TRANSLATE_NOOP("MainForm", "Left"), 0x61,
     ":/images/key_left.png", "<"},
    {10, "rightPushButton", 220, 105, QT_TRANSLATE_NOOP("MainForm", "Right"), 0x64,
     ":/images/key_right.png", ">"},
    {11, "cmPushButton", 90, 155, QT_TRANSLATE_NOOP("MainForm", "Menu"), 0x60,
     ":/images/key_cm.png", "CM"},
    {12, "downPushButton", 180, 145, QT_TRANSLATE_NOOP("MainForm", "Down"), 0x73,
     ":/images/key_down.png", "v"},
    {13, "enterPushButton", 270, 155, QT_TRANSLATE_NOOP("MainForm", "Return"), 0x0D,
     ":/images/key_enter.png", "Ent"},
}};

inline constexpr char keyByte(int id)
{
    return id >= 0 && id < KeyCount ? keys[size_t(id)].keyByte : OtherKeyByte;
}

} // namespace Keypad
