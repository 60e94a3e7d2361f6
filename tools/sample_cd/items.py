"""The sample items of the CD, section by section. Everything else is derived from this data.

Keys are catalogue keys (any case; the writer uses each kind's own spelling). Values are texts or
integers; UnpackedSize(), FilesInArchive() and SearchFile() are filled in from the files the kit
writes. To add an item, append an Item to its section; the catalogue counts, the folders and the
placeholder files follow from its keys.
"""

from .model import Item, Update, UnpackedSize, FilesInArchive, SearchFile

CZECH_ONLY = (1,)

DEMOS = [
    Item({
        "Name": "Rally Fever 2000",
        "FullName": "Rally Fever 2000: Mistrovství Evropy",
        "Firm": "Pixelwerk / Brno Interactive",
        "Describe0": "Twelve stages across Europe, night racing and a full damage model.",
        "Describe1": "Dvanáct etap napříč Evropou, noční závody a úplný model poškození vozu.",
        "Describe4": "Dvanásť etáp naprieč Európou, nočné preteky a úplný model poškodenia.",
        "Techinfo": "P200, 32 MB RAM, 3D",
        "Date": "0800", "Picture": "RALLY",
        "InstallDir": "RALLY", "InstallName": "RALLY.RAR", "SetupName": "SETUP.EXE",
        "Gamename": "RALLY.EXE", "Readmename": "README.TXT",
        "InstallType": 2, "DirDetect": 0, "Flags": 12, "UnpackedSize": UnpackedSize(),
        "Uninstall": "DG",
    }, pictures=11),  # a series long enough to page from 09 to 10
    Item({
        "Name": "Bolt & Nut Racing",
        "Firm": "Gearbox Kids",
        "Describe0": "Two wind-up toys race through the kitchen. Split screen for two.",
        "Describe1": "Dva natahovací autíčka závodí kuchyní. Rozdělená obrazovka pro dva hráče.",
        "Describe4": "Dve naťahovacie autíčka pretekajú kuchyňou. Delená obrazovka pre dvoch.",
        "Techinfo": "P166, 32 MB RAM",
        "Date": "3Q00", "Picture": "BOLTNUT",
        "InstallDir": "BOLTNUT", "InstallName": "SETUP.EXE",
        "Gamename": "BOLTNUT.EXE", "Readmename": "README.TXT",
        "InstallType": 4, "DirDetect": 0, "Flags": 11,
        "RegUninstall": "Bolt & Nut Racing Demo", "Uninstall": "DE",
    }),
    Item({
        "Name": "Příliš žluťoučký kůň",
        "FullName": "Příliš žluťoučký kůň úpěl ďábelské ódy",
        "Firm": "Ďáblík Software",
        "Describe0": "A Czech adventure about a horse that cannot stop singing.",
        "Describe1": "Česká adventura o koni, který nemůže přestat zpívat. Úžasné ódy!",
        "Describe4": "Česká adventúra o koňovi, ktorý nemôže prestať spievať.",
        "Techinfo": "486DX2, 8 MB RAM, DOS",
        "Date": "00", "Picture": "KUN",
        "InstallDir": "KUN", "InstallName": "INSTALL.EXE",
        "Gamename": "KUN.EXE", "Readmename": "CTIMNE.TXT",
        "InstallType": 1, "DirDetect": 0, "Flags": 3, "AfterInstall": "ECHO Hotovo",
        "Uninstall": "DG",
    }, editions=CZECH_ONLY),
    Item({
        "Name": "Hrad Šedé Vrány",
        "Firm": "Moravia Games",
        "Describe0": "A castle strategy that plays straight from the CD.",
        "Describe1": "Strategie o dobývání hradů, která se hraje přímo z CD.",
        "Describe4": "Stratégia o dobývaní hradov, ktorá sa hrá priamo z CD.",
        "Techinfo": "P133, 16 MB RAM",
        "Date": "?", "Picture": "HRAD",
        "InstallDir": "HRAD", "Gamename": "HRAD.EXE", "Readmename": "HRAD.TXT",
        "InstallType": 0, "DirDetect": 0, "Flags": 0, "TestName": "C:\\WINDOWS\\HRAD.INI",
        "Uninstall": "FWHRAD.INI",
    }, needs_cd=True),
    Item({
        "Name": "Star Miners",
        "Firm": "Orbit Nine",
        "Describe0": "Mine asteroids, sell ore, upgrade your ship. Two missions in the demo.",
        "Describe1": "Těžte asteroidy, prodávejte rudu a vylepšujte loď. Demo má dvě mise.",
        "Describe4": "Ťažte asteroidy, predávajte rudu a vylepšujte loď. Demo má dve misie.",
        "Techinfo": "P233, 64 MB RAM, 3D",
        "Date": "1200", "Picture": "MINERS",
        "InstallDir": "MINERS", "InstallName": "SETUP.EXE", "Gamename": "MINERS.EXE",
        "Readmename": "README.TXT",
        "InstallType": 5, "DirDetect": 3, "Flags": 1, "ShortCut": "Star Miners\\Star Miners",
        "RegUninstall": "StarMinersDemo", "Uninstall": "SNStar Miners",
    }, disc=2),
    Item({
        "Name": "Dungeon of Ice",
        "Firm": "Frostbyte",
        "Describe0": "A classic dungeon crawler for DOS. It unpacks into C:\\DUNGEON.",
        "Describe1": "Klasická dungeonovka pro DOS. Rozbalí se do C:\\DUNGEON.",
        "Describe4": "Klasická dungeonovka pre DOS. Rozbalí sa do C:\\DUNGEON.",
        "Techinfo": "486DX4, 8 MB RAM",
        "Date": "1Q01", "Picture": "DUNGEON",
        "InstallDir": "DUNGEON", "InstallName": "DUNGEON.RAR", "Gamename": "DUNGEON.EXE",
        "Readmename": "README.TXT",
        "InstallType": 3, "DirDetect": 0, "Flags": 5, "ForcedDir": "C:\\DUNGEON",
        "UnpackedSize": UnpackedSize(), "Uninstall": "DG",
    }),
    Item({
        "Name": "Orbital Station",
        "Firm": "Orbit Nine",
        "Describe0": "Build a space station module by module. Software and 3Dfx versions.",
        "Describe1": "Postavte vesmírnou stanici modul po modulu. Verze pro software i 3Dfx.",
        "Describe4": "Postavte vesmírnu stanicu modul po module. Verzia pre software aj 3Dfx.",
        "Techinfo": "P200, 32 MB RAM",
        "Date": "0900", "Picture": "ORBITAL",
        "InstallDir": "ORBITAL", "InstallName": "SETUP.EXE",
        "Gamename": "ORBITAL.EXE:Software;ORB3DFX.EXE:3Dfx",
        "Readmename": "README.TXT",
        "InstallType": 5, "DirDetect": 2, "Flags": "0x0B",
        "RegKey": "Orbit Nine\\Orbital Station", "RegName": "InstallPath",
        "UnInstallName": "?IUNINST.EXE", "Uninstall": "RMDSOFTWARE\\Orbit Nine\\Orbital Station",
    }, disc=2),
    Item({
        "Name": "Tank Brigade",
        "Firm": "Steel Rain",
        "Describe0": "Tactical tank battles. The installer picks its own folder.",
        "Describe1": "Taktické tankové bitvy. Instalátor si složku vybírá sám.",
        "Describe4": "Taktické tankové bitky. Inštalátor si priečinok vyberá sám.",
        "Techinfo": "P200, 32 MB RAM",
        "Date": "1100", "Picture": "TANKS",
        "InstallDir": "TANKS", "InstallName": "SETUP.EXE", "Gamename": "TANKS.EXE",
        "InstallType": 5, "DirDetect": 8, "Flags": 10,
        "SearchFile": SearchFile("TANKS.EXE", "C:\\Games\\Tank Brigade"),
        "RegUninstall": "TankBrigadeDemo",
    }),
    Item({
        "Name": "Jungle Beat",
        "Firm": "Zarvo CD",
        "Describe0": "The music video of the month, played straight from the CD.",
        "Describe1": "Videoklip měsíce, přehrává se přímo z CD.",
        "Describe4": "Videoklip mesiaca, prehráva sa priamo z CD.",
        "Date": "00", "Picture": "JUNGLE",
        "InstallDir": "JUNGLE", "Gamename": "JUNGLE.MPG",
        "InstallType": 20,
    }),
    Item({
        "Name": "Mad Chef",
        "Firm": "Spoon Studio",
        "Describe0": "Cook against the clock. The demo needs its CD in the drive.",
        "Describe1": "Vaření s časovým limitem. Demo potřebuje své CD v mechanice.",
        "Describe4": "Varenie s časovým limitom. Demo potrebuje svoje CD v mechanike.",
        "Techinfo": "P166, 32 MB RAM",
        "Date": "0700", "Picture": "CHEF",
        "InstallDir": "CHEF", "InstallName": "SETUP.EXE", "Gamename": "CHEF.EXE",
        "Readmename": "README.TXT",
        "InstallType": 7, "DirDetect": 0, "Flags": 0, "RegUninstall": "MadChefDemo",
    }, disc=2, needs_cd=True),
    Item({
        "Name": "Puck Masters",
        "Firm": "Ice Line",
        "Describe0": "Ice hockey manager with a full season of the Czech league.",
        "Describe1": "Hokejový manažer s celou sezónou české ligy.",
        "Describe4": "Hokejový manažér s celou sezónou českej ligy.",
        "Techinfo": "P133, 16 MB RAM",
        "Date": "1000", "Picture": "PUCK",
        "InstallDir": "PUCK", "InstallName": "SETUP.EXE", "Gamename": "PUCK.EXE",
        "Readmename": "README.TXT",
        "InstallType": 5, "DirDetect": 6, "Flags": 13, "IniFile": "puck.ini,Install,Dir",
    }),
    Item({
        "Name": "Pinball Planet",
        "Firm": "Flipper Works",
        "Describe0": "Three tables, multiball and a high-score table.",
        "Describe1": "Tři stoly, multiball a tabulka nejlepších výsledků.",
        "Describe4": "Tri stoly, multiball a tabuľka najlepších výsledkov.",
        "Techinfo": "P100, 16 MB RAM",
        "Date": "0800", "Picture": "PINBALL",
        "InstallDir": "PINBALL", "InstallName": "SETUP.EXE", "Gamename": "PINBALL.EXE",
        "InstallType": 5, "DirDetect": 7, "Flags": 0, "DesktopShortCut": "Pinball Planet",
        "RegUninstall": "PinballPlanetDemo",
    }),
]

FULLS = [
    Item({
        "Name": "Tajemství Oslího ostrova",
        "Firm": "Ďáblík Software",
        "Describe0": "The full version of last year's Czech adventure.",
        "Describe1": "Plná verze loňské české adventury.",
        "Describe4": "Plná verzia minuloročnej českej adventúry.",
        "Techinfo": "P90, 16 MB RAM",
        "Picture": "OSTROV",
        "InstallDir": "FULL\\OSTROV", "InstallName": "OSTROV.RAR", "Gamename": "OSTROV.EXE",
        "Readmename": "README.TXT",
        "InstallType": 2, "DirDetect": 0, "Flags": 3, "FilesInArchive": FilesInArchive(),
        "Uninstall": "DG",
    }, editions=CZECH_ONLY),
    Item({
        "Name": "Space Ranger Gold",
        "Firm": "Orbit Nine",
        "Describe0": "The complete game, copied from the CD into a folder of your choice.",
        "Describe1": "Kompletní hra, zkopíruje se z CD do složky podle vašeho výběru.",
        "Describe4": "Kompletná hra, skopíruje sa z CD do priečinka podľa vášho výberu.",
        "Techinfo": "P166, 32 MB RAM, 3D",
        "Picture": "NUL",
        "InstallDir": "FULL\\RANGER", "SetupName": "SETUP.EXE", "Gamename": "RANGER.EXE",
        "Readmename": "RANGER.TXT",
        "InstallType": 11, "DirDetect": 5, "Flags": 2, "Uninstall": "DG",
    }),
    Item({
        "Name": "Battle Tanks Classic",
        "Firm": "Steel Rain",
        "Describe0": "The 1997 original, now free for our readers.",
        "Describe1": "Originál z roku 1997, nyní zdarma pro naše čtenáře.",
        "Describe4": "Originál z roku 1997, teraz zadarmo pre našich čitateľov.",
        "Techinfo": "P75, 8 MB RAM",
        "Picture": "BTANKS",
        "InstallDir": "FULL\\BTANKS", "InstallName": "SETUP.EXE", "Gamename": "BTANKS.EXE",
        "InstallType": 5, "DirDetect": 1, "Flags": 10,
        "RegUninstall": "BattleTanksClassic",
    }, disc=2),
]

READERS = [
    Item({
        "Name": "Pexeso 2000", "Firm": "Jan Novák",
        "Describe1": "Pexeso s obrázky z redakce. Pro jednoho i dva hráče.",
        "Describe4": "Pexeso s obrázkami z redakcie. Pre jedného aj dvoch hráčov.",
        "InstallDir": "PEXESO", "InstallName": "PEXESO.RAR", "Gamename": "PEXESO.EXE",
        "Readmename": "PEXESO.TXT", "InstallType": 2,
    }, editions=CZECH_ONLY),
    Item({
        "Name": "Sbírka povídek", "Firm": "Eva Dvořáková",
        "Describe1": "Povídky čtenářů ze světa her. Jen ke čtení.",
        "Describe4": "Poviedky čitateľov zo sveta hier. Len na čítanie.",
        "InstallDir": "POVIDKY", "Readmename": "POVIDKY.TXT", "InstallType": 0,
    }, editions=CZECH_ONLY),
    Item({
        "Name": "Tetrix", "Firm": "Petr Svoboda",
        "Describe1": "Padající kostky, rozbalí se do složky TETRIX na zvolené jednotce.",
        "Describe4": "Padajúce kocky, rozbalia sa do priečinka TETRIX na zvolenej jednotke.",
        "InstallDir": "TETRIX", "InstallName": "TETRIX.RAR", "Gamename": "TETRIX.EXE",
        "InstallType": 3, "ForcedDir": "?:\\TETRIX",
    }, editions=CZECH_ONLY),
    Item({
        "Name": "Had v bludišti", "Firm": "Tomáš Černý",
        "Describe1": "Had, bludiště a dvacet úrovní. S vlastním instalátorem.",
        "Describe4": "Had, bludisko a dvadsať úrovní. S vlastným inštalátorom.",
        "InstallDir": "HAD", "InstallName": "SETUP.EXE", "Gamename": "HAD.EXE",
        "Readmename": "HAD.TXT", "InstallType": 5, "DirDetect": 5,
        "RegUninstall": "HadVBludisti",
    }, editions=CZECH_ONLY),
]

SHAREWARE = [
    Item({
        "Name": "Disk Explorer 3.2",
        "Describe0": "A two-pane file manager.",
        "Describe1": "Dvoupanelový správce souborů.",
        "Describe4": "Dvojpanelový správca súborov.",
        "InstallDir": "Disk Explorer", "InstallName": "SETUP.EXE", "GameName": "DEXP.EXE",
        "ReadmeName": "README.TXT",
    }),
    Item({
        "Name": "Font Pack",
        "Describe0": "Twenty display fonts, installed through their INF file.",
        "Describe1": "Dvacet ozdobných písem, instalují se přes INF soubor.",
        "Describe4": "Dvadsať ozdobných písiem, inštalujú sa cez INF súbor.",
        "InstallDir": "Fonts", "InstallName": "FONTS.INF", "ReadmeName": "FONTS.TXT",
    }),
    Item({
        "Name": "Squeeze 2.1",
        "Describe0": "Packs and unpacks archives of every common kind.",
        "Describe1": "Balí a rozbaluje archivy všech běžných druhů.",
        "Describe4": "Balí a rozbaľuje archívy všetkých bežných druhov.",
        "InstallDir": "Squeeze", "InstallName": "SQZ21.EXE", "GameName": "SQZ.EXE",
        "ReadmeName": "SQZ.TXT",
    }),
    Item({
        "Name": "Aquarium Saver",
        "Describe0": "A screen saver with fish.",
        "Describe1": "Spořič obrazovky s rybičkami.",
        "Describe4": "Šetrič obrazovky s rybičkami.",
        "InstallDir": "Aquarium", "InstallName": "AQUA.EXE",
    }),
]

DRIVERS = [
    Item({
        "Name": "DX runtime 7.0",
        "Describe0": "The graphics and sound libraries the newest demos need.",
        "Describe1": "Grafické a zvukové knihovny, které potřebují nejnovější dema.",
        "Describe4": "Grafické a zvukové knižnice, ktoré potrebujú najnovšie demá.",
        "TechInfo": "Windows 95/98", "InstallDir": "DX7", "InstallName": "DXSETUP.EXE",
        "ReadmeName": "README.TXT", "InstallType": 5,
    }),
    Item({
        "Name": "Klávesnice CZ",
        "Describe0": "Czech keyboard layouts (Czech edition only).",
        "Describe1": "České rozložení klávesnice.",
        "Describe4": "České rozloženie klávesnice.",
        "TechInfo": "Windows 95/98", "InstallDir": "KLAVESNICE", "InstallName": "SETUP.EXE",
        "ReadmeName": "CTIMNE.TXT", "InstallType": 10,
    }),
    Item({
        "Name": "GX Graphics 3.2",
        "Describe0": "Reference drivers for GX graphics cards.",
        "Describe1": "Referenční ovladače pro grafické karty GX.",
        "Describe4": "Referenčné ovládače pre grafické karty GX.",
        "TechInfo": "GX 200, GX 300", "InstallDir": "GX", "InstallName": "SETUP.EXE",
        "ReadmeName": "README.TXT", "InstallType": 5,
    }),
    Item({
        "Name": "Movie Player 4",
        "Describe0": "The player for the trailers on this CD.",
        "Describe1": "Přehrávač pro upoutávky na tomto CD.",
        "Describe4": "Prehrávač pre upútavky na tomto CD.",
        "TechInfo": "Windows 95/98/NT", "InstallDir": "PLAYER", "InstallName": "PLAYER4.EXE",
        "InstallType": 5,
    }),
]

EXTRAS = [
    Item({
        "Name": "Editor map", "FullName": "Editor map pro Rally Fever 2000",
        "Firm": "Pixelwerk",
        "Describe0": "Build your own stages. Runs from the CD.",
        "Describe1": "Postavte si vlastní etapy. Spouští se přímo z CD.",
        "Describe4": "Postavte si vlastné etapy. Spúšťa sa priamo z CD.",
        "TechInfo": "P200, 32 MB RAM", "Picture": "MAPEDIT",
        "InstallDir": "TOOL Box\\MAPEDIT", "GameName": "MAPEDIT.EXE",
        "ReadmeName": "MAPEDIT.TXT", "InstallType": 0,
    }),
    Item({
        "Name": "Patche", "FullName": "Patche 2000",
        "Firm": "Zarvo CD",
        "Describe0": "All patches of the last three months in one installer.",
        "Describe1": "Všechny patche posledních tří měsíců v jednom instalátoru.",
        "Describe4": "Všetky patche posledných troch mesiacov v jednom inštalátore.",
        "TechInfo": "Windows 95/98", "Picture": "PATCHE",
        "InstallDir": "TOOL Box\\PATCHE", "InstallName": "SETUP.EXE", "GameName": "PATCHE.EXE",
    }),
    Item({
        "Name": "Obsah ročníku", "FullName": "Obsah ročníku 1999",
        "Firm": "Zarvo CD",
        "Describe0": "Contents of every 1999 issue, to read.",
        "Describe1": "Obsah všech čísel roku 1999, ke čtení.",
        "Describe4": "Obsah všetkých čísel roku 1999, na čítanie.",
        "InstallDir": "TOOL Box\\OBSAH", "ReadmeName": "OBSAH.TXT", "InstallType": 0,
    }, editions=CZECH_ONLY),
]

THEMES = [
    Item({
        "Name": "Desktop Themes",
        "Describe0": "The program that applies the themes below.",
        "Describe1": "Program, který nastaví motivy uvedené níže.",
        "Describe4": "Program, ktorý nastaví motívy uvedené nižšie.",
        "InstallDir": "Desktop Themes", "InstallName": "Desktop Themes.exe",
        "ReadmeName": "README.TXT",
    }),
    Item({
        "Name": "Rally Fever",
        "Describe0": "Wallpaper, icons and sounds from Rally Fever 2000.",
        "Describe1": "Tapeta, ikony a zvuky ze hry Rally Fever 2000.",
        "Describe4": "Tapeta, ikony a zvuky z hry Rally Fever 2000.",
        "Picture": "THRALLY", "InstallDir": "Rally", "InstallName": "Rally Fever.Theme",
        "ReadmeName": "README.TXT",
    }),
    Item({
        "Name": "Deep Space",
        "Describe0": "A space theme with its own installer.",
        "Describe1": "Vesmírný motiv s vlastním instalátorem.",
        "Describe4": "Vesmírny motív s vlastným inštalátorom.",
        "Picture": "THSPACE", "InstallDir": "Space", "InstallName": "Setup.exe",
    }),
]

SHOTS = [
    Item({
        "Name": "Iron Legion", "FullName": "Iron Legion: Second Front", "Firm": "Steel Rain",
        "Describe0": "First pictures of the sequel.",
        "Describe1": "První obrázky z pokračování.",
        "Describe4": "Prvé obrázky z pokračovania.",
        "Date": "2Q01", "Picture": "LEGION",
    }, pictures=3),
    Item({
        "Name": "Sky Pirates", "Firm": "Cloud Nine Games",
        "Describe0": "Air battles over floating islands.",
        "Describe1": "Letecké bitvy nad létajícími ostrovy.",
        "Describe4": "Letecké bitky nad lietajúcimi ostrovmi.",
        "Date": "1200", "Picture": "PIRATES",
    }),
    Item({
        "Name": "Farma", "FullName": "Farma: Rok na vsi", "Firm": "Moravia Games",
        "Describe0": "A farming simulation from Moravia.",
        "Describe1": "Simulace farmy z Moravy.",
        "Describe4": "Simulácia farmy z Moravy.",
        "Date": "?", "Picture": "FARMA",
    }),
]

MOVIES = [
    Item({
        "Name": "Rally Fever 2000", "Firm": "Pixelwerk",
        "Describe0": "Two minutes of night stages.",
        "Describe1": "Dvě minuty nočních etap.",
        "Picture": "MVRALLY", "InstallDir": "\\MOVIES\\RALLY", "InstallName": "RALLY.MOV",
        "InstallType": 0,
    }),
    Item({
        "Name": "Sky Pirates", "Firm": "Cloud Nine Games",
        "Describe0": "The intro of the game.",
        "Describe1": "Úvodní animace hry.",
        "Picture": "MVPIRATE", "InstallDir": "\\MOVIES\\PIRATES", "InstallName": "INTRO.MOV",
        "InstallType": 0,
    }),
]

UPDATES = [
    Update("Rally Fever 2000", "1.1", "RALLY\\RALLY11.EXE", "README.TXT", 0),
    Update("Star Miners", "1.02", "MINERS\\MINER102.EXE", "", 1),
    Update("Orbital Station", "1.05", "ORBITAL\\ORB105.RAR", "ORB105.TXT", 2),
    Update("Tank Brigade", "1.1 beta"),
]

SECTIONS = {"Demo": DEMOS, "Full": FULLS, "Reader": READERS, "Share": SHAREWARE,
            "Driver": DRIVERS, "Extra": EXTRAS, "Theme": THEMES, "Shot": SHOTS, "Movie": MOVIES}

# Texts of the menu folder. info.txt is what the cheats page shows on a Czech-edition CD.
INFO_TEXT = [
    "Vítejte v databázi cheatů Zarvo CD.",
    "",
    "Vlevo vyberte písmeno, pak hru; cheaty se ukážou zde.",
    "Cheaty můžete také vytisknout.",
]
HISTORY_TEXT = [
    "Historie databáze cheatů",
    "",
    "07/2000  nová písmena Q až Z",
    "06/2000  první vydání",
]
CREDITS_TEXT = [
    "Zarvo CD 7/2000",
    "",
    "Šéfredaktor:      Karel Veselý",
    "Dramaturgie CD:   Jana Horáková",
    "Menu:             tým Zarvo",
    "",
    "Děkujeme všem čtenářům za příspěvky.",
]
