"""How the menu reads the list values of a catalogue key: the separators of a list and the program
files a GameName value names. The layout and the kit's installers both need them."""


def split_list(text):
    """Split a catalogue list: by "," if it has one, else by ";", else by ":"."""
    for separator in (",", ";", ":"):
        if separator in text:
            return text.split(separator)
    return [text]


def cut_after_extension(command):
    # "GAME.EXE -window" names GAME.EXE; a blank before the last dot belongs to the file name.
    dot = command.rfind(".")
    blank = command.find(" ", dot) if dot >= 0 else -1
    return command if blank < 0 else command[:blank]


def program_names(game_name):
    """The program files a GameName value names: one, or each alternative of a list."""
    if not game_name:
        return []
    entries = split_list(game_name) if ":" in game_name else [game_name]
    return [cut_after_extension(entry.split(":")[0]) for entry in entries if entry]
