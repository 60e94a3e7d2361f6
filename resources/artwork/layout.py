"""Where the main window's controls and frame lines sit, as the artwork has to follow them.

Rectangles are (left, top, right, bottom) with right and bottom exclusive, in client pixels.
"""

WINDOW = (640, 480)

# The section menu: button k (from 1) at (MENU_LEFT, MENU_TOP + MENU_PITCH * (k - 1)).
MENU_LEFT = 507
MENU_TOP = 81
MENU_BUTTON = (133, 20)
MENU_PITCH = 21
MENU_BUTTONS = 11
MENU_STRIP = (MENU_BUTTON[0], MENU_PITCH * (MENU_BUTTONS - 1) + MENU_BUTTON[1])


def menu_button(k, origin=(MENU_LEFT, MENU_TOP)):
    left = origin[0]
    top = origin[1] + MENU_PITCH * (k - 1)
    return (left, top, left + MENU_BUTTON[0], top + MENU_BUTTON[1])


# Areas framed by the white lines that the window draws over the background.
LIST_PANEL = (17, 58, 172, 340)
LIST_ROW_TOPS = [68, 86, 103, 121, 139, 157, 174, 192, 210, 227, 245, 263, 281, 298, 316]
SCROLL_TRACK = (173, 58, 188, 340)
HEADER_LEFT = (16, 32, 96, 57)       # the first disc mark
HEADER_MIDDLE = (97, 32, 335, 57)    # the second disc mark
SLOGAN_STRIP = (336, 32, 564, 59)
TITLE_ROW = (189, 60, 586, 77)       # the item's name and firm
LOGO_BOX = (507, 60, 586, 80)
ISSUE_BOX = (565, 20, 622, 42)       # the issue number
PICTURE_PANEL = (239, 78, 470, 259)
PICTURE_WELL = (254, 86, 456, 238)   # one pixel round the small picture at 255, 87, 200 x 150
ACTIONS_PANEL = (245, 260, 470, 342)
DESCRIPTION_BOX = (219, 366, 463, 473)
SETTINGS_BOX = (0, 441, 82, 480)
EXIT_PAD = (586, 448, 636, 472)

# The picture that shows the language's slogan: one line of lettering in the strip above.
SLOGAN_IMAGE = (340, 35, 560, 55)

# The long-text background and the settings box background.
TEXT_PANEL = (273, 392)
TEXT_ORIGIN = (211, 78)
TEXT_LINE_TOP = 9
TEXT_LINE_STEP = 13
SETTINGS_PANEL = (229, 179)
# The colour the settings box gives its radio buttons (0x4B4D4A as the program writes it).
RADIO_SURROUND = (0x4A, 0x4D, 0x4B)


def frame_lines(menu_count=MENU_BUTTONS, long_text=False):
    """The polylines the window draws in white, for previews of the artwork under them."""
    always = [
        [(593, 1), (593, 19)],
        [(593, 19), (622, 19), (622, 42), (564, 42), (564, 30)],
        [(593, 19), (564, 19), (564, 32)],
        [(564, 31), (335, 31)],
        [(335, 31), (96, 31)],
        [(96, 31), (96, 57)],
        [(96, 57), (16, 57), (16, 340), (188, 340)],
        [(96, 57), (188, 57)],
        [(188, 57), (188, 480)],
        [(172, 57), (172, 340)],
        [(172, 71), (188, 71)],
        [(172, 324), (188, 324)],
        [(335, 31), (335, 59), (371, 59)],
        [(371, 59), (586, 59), (586, 80)],
        [(640, 80), (506, 80), (506, 334)],
        [(506, 350), (506, 480)],
    ]
    always += [[(506, 80 + 21 * k), (640, 80 + 21 * k)] for k in range(1, menu_count + 1)]
    always.append([(581, 80 + 21 * menu_count), (581, 427)])
    normal = [
        [(218, 424), (39, 424)],
        [(463, 473), (218, 473), (218, 365), (463, 365), (463, 473)],
        [(581, 427), (463, 427)],
    ]
    long_text_only = [
        [(210, 424), (39, 424)],
        [(470, 77), (485, 77), (485, 470), (238, 470)],
        [(581, 427), (485, 427)],
        [(371, 77), (210, 77), (210, 470), (241, 470)],
    ]
    tail_always = [
        [(39, 424), (39, 440)],
        [(0, 440), (82, 440), (82, 480)],
        [(371, 59), (371, 77)],
        [(370, 77), (470, 77)],
    ]
    tail_normal = [
        [(371, 77), (238, 77), (238, 259)],
        [(470, 77), (470, 258)],
        [(470, 258), (470, 310)],
        [(470, 259), (401, 259)],
        [(384, 259), (384, 281)],
        [(401, 259), (244, 259)],
        [(238, 259), (244, 259)],
        [(244, 259), (244, 343)],
    ]
    lines = always + (long_text_only if long_text else normal) + tail_always
    if not long_text:
        lines += tail_normal
    return lines
