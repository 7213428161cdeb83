"""The faces of the buttons through which the player commands the army."""
from .svg import INK, circle, ellipse, icon, inked_line, line, path, rect, save


def magnifier(sign):
    return (inked_line("M18,18L46,46", "#c98a4b", 16) + circle(-12, -12, 44, "white", 9)
            + line(sign, "#2a73d6", 13))


def skull():
    return (path("M-26,30Q-52,20 -50,-10Q-46,-54 0,-54Q46,-54 50,-10Q52,20 26,30V52H-26Z", "white", 8)
            + ellipse(-21, -2, 13, 15, INK, 0) + ellipse(21, -2, 13, 15, INK, 0)
            + path("M0,14L7,27H-7Z", INK, 3) + line("M-9,40V51M9,40V51", INK, 5))


def draw():
    save("controls/tray", 120, 200, rect(3, 3, 114, 194, 32, "panel"), rect(9, 9, 102, 182, 26, "none", 3, "#fff", 0.12),
         borders=(40,) * 4)
    save("controls/card", 128, 164, rect(2.5, 2.5, 123, 159, 18, "paper", 5), circle(64, 68, 46, "#fff", 0, opacity=0.5))
    save("controls/card_locked", 128, 164, rect(2.5, 2.5, 123, 159, 18, "#231d36", 0, opacity=0.68),
         rect(2.5, 2.5, 123, 159, 18, "none", 5))
    save("controls/price_strip", 128, 48, rect(2.5, 2.5, 123, 43, 16, "#2a2340", 5))
    save("controls/count", 48, 46, rect(2.5, 2.5, 43, 41, 20.5, "blue", 5), borders=(23, 0, 23, 0))
    icon("controls/zoom_out", magnifier("M-33,-12H9"))
    icon("controls/zoom_in", magnifier("M-33,-12H9M-12,-33V9"))
    icon("controls/skull", skull())
