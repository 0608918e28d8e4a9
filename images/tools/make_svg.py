#!/usr/bin/env python3
"""Writes the SVG drawings of the program's artwork into images/src/.

Key pictures are 30 x 30 (blue key caps on a transparent background), LED balls 20 x 20, the
window icon 64 x 64. tools/render.sh turns them into PNGs at 1x and 2x.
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


if __name__ == "__main__":
    main()
