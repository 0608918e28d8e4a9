#!/usr/bin/env python3
"""Writes the SVG drawings of the program's artwork into images/src/.

Key pictures are 30 x 30 (blue key caps on a transparent background), LED balls 20 x 20, the
window icon 64 x 64, tool-bar pictures 24 x 24 (act_*, small tiles in the key caps' style). tools/render.sh turns them into PNGs at 1x and 2x.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "..", "src")

BLUE_DARK = "#0d3a8c"
BLUE = "#1f5fd1"
BLUE_LIGHT = "#5c93f0"
FONT = "DejaVu Sans"


def cap(inner):
    """A key cap: rounded square with a soft top highlight, and the glyph in white."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{BLUE_LIGHT}"/>
      <stop offset="1" stop-color="{BLUE}"/>
    </linearGradient>
  </defs>
  <rect x="1" y="1.5" width="28" height="28" rx="6" fill="{BLUE_DARK}"/>
  <rect x="1" y="0.5" width="28" height="27" rx="6" fill="url(#face)" stroke="{BLUE_DARK}" stroke-width="1"/>
  <rect x="4" y="2.5" width="22" height="8" rx="4" fill="#ffffff" fill-opacity="0.18"/>
{inner}
</svg>
"""


def label(text, size=11):
    return (f'  <text x="15" y="{14 + size * 0.36:.1f}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" fill="#ffffff">{text}</text>')


def arrow(rotation):
    # An arrow pointing up, turned by rotation degrees about the centre.
    return (f'  <path transform="rotate({rotation} 15 14)" d="M15 6 L23 15 L18.5 15 L18.5 22 '
            f'L11.5 22 L11.5 15 L7 15 Z" fill="#ffffff"/>')


ENTER = ('  <path d="M21.5 8 L21.5 16.5 L11.5 16.5" fill="none" stroke="#ffffff" '
         'stroke-width="2.6" stroke-linejoin="round"/>\n'
         '  <path d="M7 16.5 L12.5 11.5 L12.5 21.5 Z" fill="#ffffff"/>')

KEYS = {
    "key_f1": label("F1"),
    "key_f2": label("F2"),
    "key_f3": label("F3"),
    "key_f4": label("F4"),
    "key_m1": label("M1"),
    "key_mm": label("MM"),
    "key_up": arrow(0),
    "key_esc": label("ESC", 8.5),
    "key_m2": label("M2"),
    "key_left": arrow(-90),
    "key_right": arrow(90),
    "key_cm": label("CM"),
    "key_down": arrow(180),
    "key_enter": ENTER,
}

LEDS = {
    # name: (light, mid, dark)
    "grayball": ("#f2f2f2", "#a8a8a8", "#5a5a5a"),
    "greenball": ("#d9ffd0", "#2ec22e", "#0d5e0d"),
    "redball": ("#ffd6d0", "#e3261b", "#6e0b06"),
    "yellowball": ("#fffbd0", "#f2d21b", "#7a6200"),
}


def ball(light, mid, dark):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">
  <defs>
    <radialGradient id="g" cx="0.38" cy="0.34" r="0.7">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.45" stop-color="{mid}"/>
      <stop offset="1" stop-color="{dark}"/>
    </radialGradient>
  </defs>
  <circle cx="10" cy="10" r="8.6" fill="url(#g)" stroke="{dark}" stroke-width="0.8"/>
  <ellipse cx="7.6" cy="6.4" rx="3" ry="1.9" fill="#ffffff" fill-opacity="0.55"/>
</svg>
"""


ICON = f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{BLUE_LIGHT}"/>
      <stop offset="1" stop-color="{BLUE_DARK}"/>
    </linearGradient>
  </defs>
  <rect x="10" y="3" width="44" height="58" rx="7" fill="url(#body)" stroke="#0a2a66" stroke-width="2"/>
  <rect x="16" y="9" width="32" height="24" rx="2" fill="#0a1a40" stroke="#cfe0ff" stroke-width="1.5"/>
  <path d="M19 25 L24 25 L26 15 L29 29 L32 19 L35 25 L45 25" fill="none" stroke="#4dff7a" stroke-width="2"
        stroke-linejoin="round" stroke-linecap="round"/>
  <circle cx="20" cy="40" r="3" fill="#ff4b3e"/>
  <circle cx="28" cy="40" r="3" fill="#4dff7a"/>
  <circle cx="36" cy="40" r="3" fill="#ffd83e"/>
  <circle cx="44" cy="40" r="3" fill="#4dff7a"/>
  <rect x="17" y="47" width="8" height="8" rx="2" fill="#cfe0ff"/>
  <rect x="28" y="47" width="8" height="8" rx="2" fill="#cfe0ff"/>
  <rect x="39" y="47" width="8" height="8" rx="2" fill="#cfe0ff"/>
</svg>
"""


def tile(inner):
    """A tool-bar picture: a small blue tile like the key caps, the glyph in white."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{BLUE_LIGHT}"/>
      <stop offset="1" stop-color="{BLUE}"/>
    </linearGradient>
  </defs>
  <rect x="1" y="1.5" width="22" height="22" rx="5" fill="{BLUE_DARK}"/>
  <rect x="1" y="0.5" width="22" height="21.5" rx="5" fill="url(#face)" stroke="{BLUE_DARK}" stroke-width="1"/>
  <rect x="3.5" y="2.3" width="17" height="6" rx="3" fill="#ffffff" fill-opacity="0.18"/>
{inner}
</svg>
"""


WHITE = "#ffffff"
MASK = "#ffd83e"  # the limit lines of the jitter charts are drawn in yellow

PAGE = f'  <path d="M7 4.5 H13.5 L17 8 V19 H7 Z" fill="{WHITE}"/>\n' \
       f'  <path d="M13.5 4.5 V8 H17" fill="none" stroke="{BLUE_DARK}" stroke-width="1" stroke-linejoin="round"/>'

ACTIONS = {
    # configuration: new, open, save, get from the tester, send to the tester
    "act_new": PAGE + f'\n  <path d="M12 10.5 V16.5 M9 13.5 H15" stroke="{BLUE}" stroke-width="2" stroke-linecap="round"/>',
    "act_open": f'  <path d="M4.5 7 H9.5 L11 8.5 H18 V10 H4.5 Z" fill="{WHITE}" fill-opacity="0.8"/>\n'
                f'  <path d="M4.5 18 L6.5 10.5 H19.5 L17.5 18 Z" fill="{WHITE}"/>',
    "act_save": f'  <path d="M5 4.5 H16 L19 7.5 V19 H5 Z" fill="{WHITE}"/>\n'
                f'  <rect x="8" y="4.5" width="7" height="4.5" fill="{BLUE}"/>\n'
                f'  <rect x="7.5" y="12" width="9" height="7" rx="1" fill="{BLUE_LIGHT}"/>',
    "act_load": f'  <path d="M12 16 L7 10.5 H10.3 V4.5 H13.7 V10.5 H17 Z" fill="{WHITE}"/>\n'
                f'  <path d="M5.5 19 H18.5" stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>',
    "act_send": f'  <path d="M12 4.5 L17 10 H13.7 V16 H10.3 V10 H7 Z" fill="{WHITE}"/>\n'
                f'  <path d="M5.5 19 H18.5" stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>',
    # measurements: save table, events statistics, jitter, MTJ, JTF, results text
    "act_save_table": f'  <rect x="4.5" y="5.5" width="15" height="13" fill="none" stroke="{WHITE}" stroke-width="1.6"/>\n'
                      f'  <rect x="4.5" y="5.5" width="15" height="3.5" fill="{WHITE}"/>\n'
                      f'  <path d="M4.5 13.5 H19.5 M10 9 V18.5 M14.8 9 V18.5" stroke="{WHITE}" stroke-width="1.2"/>',
    "act_events": f'  <path d="M4.5 18.5 H19.5" stroke="{WHITE}" stroke-width="1.4" stroke-linecap="round"/>\n'
                  f'  <rect x="5.5" y="12" width="2.6" height="6" fill="{WHITE}"/>\n'
                  f'  <rect x="9.2" y="7" width="2.6" height="11" fill="{WHITE}"/>\n'
                  f'  <rect x="12.9" y="14" width="2.6" height="4" fill="{WHITE}"/>\n'
                  f'  <rect x="16.6" y="5" width="2.6" height="13" fill="{MASK}"/>',
    "act_jitter": f'  <path d="M4.5 12 C6.5 5, 8.5 5, 10.2 12 S14 19, 15.8 12 S18.5 6.5, 19.5 8.5" fill="none" '
                  f'stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>',
    "act_mtj": f'  <path d="M4.5 9 H9.5 L14 15 H19.5" fill="none" stroke="{MASK}" stroke-width="1.6" '
               f'stroke-dasharray="2 1.4"/>\n'
               f'  <path d="M4.5 5.5 C9 5.5, 11 7, 13.5 10.5 S17 12.5, 19.5 12.5" fill="none" stroke="{WHITE}" '
               f'stroke-width="2" stroke-linecap="round"/>\n'
               f'  <path d="M4.5 4.5 V18.5 H19.5" fill="none" stroke="{WHITE}" stroke-width="1" stroke-opacity="0.7"/>',
    "act_jtf": f'  <path d="M4.5 8 H11 L19.5 16" fill="none" stroke="{MASK}" stroke-width="1.6" stroke-dasharray="2 1.4"/>\n'
               f'  <path d="M4.5 10.5 H9 C11 10.5, 11.5 9.2, 12.8 10 S16 16, 19.5 18" fill="none" stroke="{WHITE}" '
               f'stroke-width="2" stroke-linecap="round"/>\n'
               f'  <path d="M4.5 4.5 V18.5 H19.5" fill="none" stroke="{WHITE}" stroke-width="1" stroke-opacity="0.7"/>',
    "act_results": PAGE + f'\n  <path d="M9 11 H15 M9 13.5 H15 M9 16 H13" stroke="{BLUE}" stroke-width="1.3" '
                          f'stroke-linecap="round"/>',
    # device view: connect, save screen; settings, help
    "act_connect": f'  <path d="M9.5 3.5 V7.5 M14.5 3.5 V7.5" stroke="{WHITE}" stroke-width="1.8" stroke-linecap="round"/>\n'
                   f'  <path d="M6.5 7.5 H17.5 V10.5 C17.5 13.5, 15 15.5, 12 15.5 C9 15.5, 6.5 13.5, 6.5 10.5 Z" fill="{WHITE}"/>\n'
                   f'  <path d="M12 15.5 V17.5 C12 19.5, 13.5 20.5, 16 20.5 H19" fill="none" stroke="{WHITE}" stroke-width="2" '
                   f'stroke-linecap="round"/>',
    "act_save_screen": f'  <path d="M9 8 L10.3 5.5 H13.7 L15 8 Z" fill="{WHITE}"/>\n'
                       f'  <rect x="4" y="7.5" width="16" height="11.5" rx="2" fill="{WHITE}"/>\n'
                       f'  <circle cx="12" cy="13.2" r="3.6" fill="{BLUE}"/>\n'
                       f'  <circle cx="12" cy="13.2" r="1.6" fill="{BLUE_LIGHT}"/>',
    "act_settings": f'  <path d="M5 7 H19 M5 12 H19 M5 17 H19" stroke="{WHITE}" stroke-width="1.6" stroke-linecap="round"/>\n'
                    f'  <circle cx="9" cy="7" r="2.3" fill="{WHITE}" stroke="{BLUE_DARK}" stroke-width="1"/>\n'
                    f'  <circle cx="15" cy="12" r="2.3" fill="{WHITE}" stroke="{BLUE_DARK}" stroke-width="1"/>\n'
                    f'  <circle cx="11" cy="17" r="2.3" fill="{WHITE}" stroke="{BLUE_DARK}" stroke-width="1"/>',
    "act_help": f'  <text x="12" y="17.5" font-family="{FONT}" font-weight="bold" font-size="15" '
                f'text-anchor="middle" fill="{WHITE}">?</text>',
}


def write(name, text):
    with open(os.path.join(SRC, name + ".svg"), "w", encoding="ascii") as f:
        f.write(text)


def main():
    os.makedirs(SRC, exist_ok=True)
    for name, inner in KEYS.items():
        write(name, cap(inner))
    for name, colours in LEDS.items():
        write(name, ball(*colours))
    write("tarvikrc", ICON)
    for name, inner in ACTIONS.items():
        write(name, tile(inner))


if __name__ == "__main__":
    main()
