"""The games of the sample CD's cheats database, in file order.

It holds what the Cheats pages must cope with: names that begin with a digit, a name in lower
case (listed under no letter), the same name twice in different case (the first one's text is
shown), empty lines, tabs, a line wider than the text area, and a text longer than one screen.
"""

_LONG_WALKTHROUGH = [f"Mise {n:2d}: heslo MISE{n:02d}{'ABCDEFGH'[n % 8]}" for n in range(1, 41)]

GAMES = [
    ("Age of Empires", ["Během hry stiskněte Enter a napište:", "",
                        "PEPPERONI PIZZA\t\t+1000 jídla", "COINAGE\t\t+1000 zlata",
                        "WOODSTOCK\t\t+1000 dřeva"]),
    ("Blood", ["Stiskněte T a napište:", "LARA CROFT - všechny zbraně"]),
    ("blood 2", ["Tato hra je napsaná malými písmeny a v seznamu není."]),
    ("Carmageddon", ["V menu napište:", "spamforeverybody - všechna auta"]),
    ("Commandos", ["Během hry napište 1982GONZO.", "Pak: Ctrl+I nesmrtelnost, Shift+X teleport."]),
    ("Diablo", ["Hra pro jednoho hráče:", "", "Zlato: rozdělte hromádku na 1 a zbytek."]),
    ("Dune 2000", ["Editujte soubor PLAYER.INI:", "Money=99999"]),
    ("1602 A.D.", ["Stiskněte Shift+Ctrl+Alt+F12 pro 10 000 zlatých."]),
    ("3D Ultra Pinball", ["Napište HOLE pro extra míček."]),
    ("688 Hunter Killer", ["Ctrl+Shift+D: ponorka nezničitelná."]),
    ("Fallout 2", ["Spusťte hru s parametrem -cheats.", "", "", "Pak F12 pro menu."]),
    ("Grand Theft Auto", ["Jméno hráče změňte na:", "IAMTHELAW - bez policie",
                          "SUPERMAN - všechny zbraně"]),
    ("Half-Life", ["Spusťte: hl.exe -dev -console", "Konzole: god, noclip, impulse 101"]),
    ("Heroes of Might and Magic III", ["Na mapě stiskněte Tab a napište:", "nwcrevealourselves - celá mapa",
                                       "nwcantioch - všechny stavby"]),
    ("Jagged Alliance 2", ["Ctrl+Gabbi přepne do režimu cheatů."]),
    ("Kingpin", ["Konzole: immortal, give all"]),
    ("Lands of Lore 3", ["Ctrl+Alt+F1 přidá zkušenosti."]),
    ("Mech Warrior 3", ["Během mise Ctrl+Alt+Shift+tank: nesmrtelnost."]),
    ("Need for Speed III", ["Jako jméno napište:", "el nino - tajné auto", "", "go 01 až go 11"]),
    ("Outlaws", ["Napište OLASH - všechny zbraně."]),
    ("Populous 3", ["Stiskněte Tab + F11, napište BYRNE."]),
    ("Quake", ["Konzole (klávesa ~):", "god - nesmrtelnost", "impulse 9 - všechny zbraně"]),
    ("QUAKE", ["Toto je druhý záznam téže hry; menu ukáže ten první."]),
    ("Quest for Glory V", ["V menu postav stiskněte Ctrl+Alt+Shift+C."]),
    ("Rally Fever 2000", ["Celý návod po misích:", ""] + _LONG_WALKTHROUGH),
    ("Settlers III", ["Napište !win pro okamžité vítězství.",
                      "Tento řádek je tak dlouhý, že se do textové plochy nevejde a musí skončit "
                      "před sloupcem šipek, jinak by zasahoval do šipek i za okraj plochy."]),
    ("StarCraft", ["Enter a napište:", "show me the money", "power overwhelming", "black sheep wall"]),
    ("Tomb Raider III", ["Krok vlevo, krok vpřed, krok vzad, otočka ×2 a skok vpřed."]),
    ("Unreal", ["Konzole: god, allammo, fly"]),
    ("Vangers", ["Napište I AM ROBOT v menu."]),
    ("Warcraft II", ["Enter a napište:", "glittering prizes - zlato", "", "it is a good day to die"]),
    ("X-COM Apocalypse", ["Upravte soubor GAME.SAV: peníze na offsetu 0x20."]),
    ("Yoda Stories", ["Zmáčkněte Ctrl+F7 pro meč."]),
    ("Z", ["Napište BOSS v menu pro všechny mise."]),
]
