"""The sample CD as the menu reads it: drive search files, catalogue, folders, variants.

The checks read the generated folder the way the menu does (names without regard to case, the
catalogue in its edition's code page) and follow the catalogue's own rules for where an item's
files lie, rather than asking the kit what it wrote.
"""

import configparser
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
MKCD = TOOLS / "mkcd"
sys.path.insert(0, str(TOOLS))

from sample_cd import items  # noqa: E402  (only to compare counts with the data)
from sample_cd.issues import VARIANTS  # noqa: E402
from sample_cd import rar_writer, real_archives  # noqa: E402

CODE_PAGES = {0: "cp1252", 1: "cp1250"}
FAKE_EXE = b"MZ fake menu program for the sample CD tests\0"

# Section prefix, [Main] count key, table size, folder of InstallDir on the CD.
KINDS = [("Demo", "Demos", 30, "DEMOS"), ("Full", "Fulls", 15, ""),
         ("Reader", "Readers", 30, "Readers"), ("Share", "Shareware", 25, "Shareware"),
         ("Driver", "Drivers", 15, "Drivers"), ("Extra", "Extra", 15, ""),
         ("Theme", "Themes", 15, "Themes"), ("Shot", "Shots", 25, None),
         ("Movie", "Movies", 15, "")]
WITH_CD_KEY = ("Demo", "Full", "Driver", "Extra")


def run_mkcd(out, variant=None, exe=None, kit=None):
    command = [sys.executable, str(MKCD), "--exe", str(exe), "--out", str(out)]
    if variant:
        command += ["--variant", variant]
    if kit:
        command += ["--kit", str(kit)]
    return subprocess.run(command, capture_output=True, text=True)


def find(root, dos_path):
    """The file or folder that `dos_path` names on the CD, matching names without regard to case."""
    here = Path(root)
    for name in [p for p in dos_path.split("\\") if p]:
        if not here.is_dir():
            return None
        matches = [entry for entry in here.iterdir() if entry.name.lower() == name.lower()]
        if len(matches) != 1:
            return None
        here = matches[0]
    return here


def lsar_test(archive):
    """lsar's own integrity check (every entry's CRC): (passed, output)."""
    done = subprocess.run(["lsar", "-t", str(archive)], capture_output=True, text=True)
    return done.returncode == 0 and " 0 failed" in done.stdout, done.stdout + done.stderr


def bsdtar_extract(archive, into):
    Path(into).mkdir(parents=True, exist_ok=True)
    return subprocess.run(["timeout", "30", "bsdtar", "-xf", str(archive), "-C", str(into)],
                          capture_output=True, text=True)


def tree_digest(root):
    return {str(p.relative_to(root)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(Path(root).rglob("*")) if p.is_file()}


class Catalogue:
    def __init__(self, root):
        self.raw = find(root, "Zarvo\\ZARVO95.ini").read_bytes()
        edition = int(self._latin1_main()["version"])
        self.code_page = CODE_PAGES[edition]
        self.text = self.raw.decode(self.code_page)
        self.ini = configparser.ConfigParser(interpolation=None, strict=True)
        self.ini.read_string(self.text)
        self.main = self.ini["Main"]

    def _latin1_main(self):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        parser.read_string(self.raw.decode("latin-1"))
        return parser["Main"]

    def count(self, key):
        return int(self.main.get(key, "0"), 0)

    def sections(self, prefix, count_key):
        return [self.ini[f"{prefix}{n}"] for n in range(1, self.count(count_key) + 1)]

    def disc(self):
        return int(self.main.get("CDDisk", "0"))

    def updates(self):
        return [self.ini["Updates"][f"Update{n}"].split(",")
                for n in range(1, self.count("Updates") + 1)]


def program_files(game_name):
    """Program files named by a GameName value (one file, or alternatives of a list)."""
    if not game_name:
        return []
    if ":" not in game_name:
        entries = [game_name]
    else:
        separator = next(s for s in ",;:" if s in game_name)
        entries = [e.split(":")[0] for e in game_name.split(separator)]
    # Arguments after the file name's extension do not belong to the file name.
    return [e[:e.find(" ", e.rfind("."))] if " " in e[e.rfind("."):] else e for e in entries]


def pictures(catalogue):
    """The Picture value of every item that names one ("NUL": none)."""
    return [s.get("Picture", "") for prefix, count_key, _, _ in KINDS
            for s in catalogue.sections(prefix, count_key) if s.get("Picture", "") not in ("", "NUL")]


def series_name(picture, k):
    return f"{picture}{k:02d}"


def jpeg_size(data):
    """Width and height from the first start-of-frame marker of a JPEG file."""
    at = 2
    while at < len(data):
        marker, length = data[at + 1], int.from_bytes(data[at + 2:at + 4], "big")
        if 0xC0 <= marker <= 0xC2:
            return int.from_bytes(data[at + 7:at + 9], "big"), int.from_bytes(data[at + 5:at + 7], "big")
        at += 2 + length
    return None


def item_disc(prefix, section, catalogue):
    if catalogue.count("NumberOfCDs") < 2 or prefix not in WITH_CD_KEY:
        return 1
    return int(section.get("CD", "1")) % 10


def named_paths(catalogue):
    """(disc, DOS path) of every file and folder that the catalogue makes the menu open."""
    paths = []
    for prefix, count_key, _, folder in KINDS:
        for n, s in enumerate(catalogue.sections(prefix, count_key), 1):
            disc = item_disc(prefix, s, catalogue)
            if folder is None:
                continue
            base = folder + "\\" + s.get("InstallDir", "") if folder else s.get("InstallDir", "")
            install_type = int(s.get("InstallType", "5" if prefix == "Extra" else "0"), 0)
            named = [s.get("InstallName", "")]
            if prefix in ("Demo", "Full", "Reader") and install_type in (0, 11, 20):
                named += program_files(s.get("GameName", "")) + [s.get("ReadmeName", "")]
            elif prefix in ("Share", "Driver", "Extra", "Theme"):
                named.append(s.get("ReadmeName", ""))
                if prefix == "Extra" and install_type == 0:
                    named += program_files(s.get("GameName", ""))
            if s.get("UnInstallName", "").startswith("?I"):
                named.append(s["UnInstallName"][2:].split(" ")[0])
            paths.append((disc, base))
            paths += [(disc, base + "\\" + name) for name in named if name]
    if catalogue.count("Updates"):
        for fields in catalogue.updates():
            if len(fields) > 2 and fields[2]:
                paths.append((1, "Updates\\" + fields[2]))
                if len(fields) > 3 and fields[3]:
                    folder = fields[2].rsplit("\\", 1)[0] if "\\" in fields[2] else ""
                    paths.append((1, "Updates\\" + folder + "\\" + fields[3]))
    if catalogue.count("Themes"):
        paths.append((1, "Themes\\Desktop Themes\\Desktop Themes.exe"))
    if catalogue.count("Tulok"):
        # Its page has no other-disc notice, so every disc carries it.
        paths.append((0, "Tulok\\Tulok98.EXE"))
    if catalogue.count("Dorvik"):
        # The disk magazine is grey on disc 1 of a two-disc issue: it lies on disc 2.
        disc = 2 if catalogue.count("NumberOfCDs") > 1 else 1
        paths += [(0, "ZARVO\\RGB\\DORVIK.BMP"), (0, "ZARVO\\256\\DORVIK.BMP"),
                  (disc, f"DORVIK{catalogue.count('Dorvik')}\\0run.bat")]
    # Started by the batch file of every DOS install.
    paths += [(0, "ZARVO\\WRITEINI.EXE"), (0, "ZARVO\\INSTALL.PIF")]
    if int(catalogue.main["Version"]) == 1:
        paths += [(0, "ZARVO\\" + name) for name in
                  ("info.txt", "CREDITS.TXT", "cheater.dat", "-historie-.txt")]
    return paths


class SampleCdTest(unittest.TestCase):
    variants = {}

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        root = Path(cls.scratch.name)
        cls.exe = root / "ZARVO.EXE"
        cls.exe.write_bytes(FAKE_EXE)
        for variant in ("czech", "czech-overflow", "czech-waited-setups", "czech-real-archives", "czech-extras",
                        "two-disc-1",
                        "two-disc-2", "english-special"):
            result = run_mkcd(root / variant, variant, cls.exe)
            if result.returncode != 0:
                raise AssertionError(f"mkcd {variant} failed: {result.stderr}")
            cls.variants[variant] = root / variant

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def catalogue(self, variant="czech"):
        return Catalogue(self.variants[variant])

    def test_drive_search_finds_both_files(self):
        root = self.variants["czech"]
        self.assertEqual((root / "ZARVO.EXE").read_bytes(), FAKE_EXE)
        self.assertIsNotNone(find(root, "Zarvo\\ZARVO95.ini"))
        self.assertTrue((root / "ZARVO" / "ZARVO95.INI").is_file())

    def test_catalogue_is_cp1250_with_crlf_line_ends(self):
        raw = self.catalogue().raw
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        self.assertTrue(raw.startswith(b"[Main]\r\n"))
        raw.decode("cp1250")  # strict: no byte outside the code page

    def test_section_names_are_unique_without_regard_to_case(self):
        for variant in self.variants:
            names = [name.lower() for name in self.catalogue(variant).ini.sections()]
            self.assertEqual(len(names), len(set(names)), variant)

    def test_counts_match_the_item_sections(self):
        for variant in self.variants:
            cat = self.catalogue(variant)
            issue = VARIANTS[variant]
            known = {"main", "updates"}
            for prefix, count_key, capacity, _ in KINDS:
                count = cat.count(count_key)
                data = [i for i in items.SECTIONS[prefix] if issue.lists(prefix, i)]
                self.assertEqual(count, len(data), f"{variant} {count_key}")
                self.assertLessEqual(count, capacity)
                self.assertNotIn(f"{prefix}{count + 1}", cat.ini)
                known |= {f"{prefix}{n}".lower() for n in range(1, count + 1)}
                for section in cat.sections(prefix, count_key):
                    self.assertTrue(section.get("Name"), f"{variant} {section.name}")
            self.assertEqual({s.lower() for s in cat.ini.sections()}, known, variant)
            self.assertEqual(len(cat.ini["Updates"]), cat.count("Updates"))

    def test_keys_are_read_without_regard_to_case(self):
        demo = self.catalogue().ini["Demo1"]
        self.assertEqual(demo["GAMENAME"], demo["Gamename"])
        self.assertEqual(demo["readmename"], demo["ReadmeName"])

    def test_regular_issue_identity(self):
        main = self.catalogue().main
        self.assertEqual(main["CD"], "0700")
        self.assertEqual(main["Version"], "1")
        self.assertNotIn("CDLabel", main)
        self.assertEqual(int(main.get("NumberOfCDs", "1")), 1)
        self.assertEqual((self.variants["czech"] / ".windows-label").read_bytes(), b"ZARVO0700")

    def test_every_named_file_and_folder_exists(self):
        for variant, root in self.variants.items():
            cat = self.catalogue(variant)
            for disc, path in named_paths(cat):
                if disc in (0, cat.disc()) or cat.count("NumberOfCDs") < 2:
                    self.assertIsNotNone(find(root, path), f"{variant}: {path}")

    def test_pictures_are_bitmaps_of_their_colour_depth(self):
        root = self.variants["czech"]
        for folder, bits in (("RGB", 24), ("256", 8)):
            files = list(find(root, f"ZARVO\\{folder}").iterdir())
            self.assertTrue(files, folder)
            for path in files:
                data = path.read_bytes()
                self.assertEqual(data[:2], b"BM", path)
                self.assertEqual(int.from_bytes(data[2:6], "little"), len(data), path)
                self.assertEqual(int.from_bytes(data[28:30], "little"), bits, path)

    def test_every_picture_is_a_single_bitmap_or_a_jpeg_series(self):
        # The menu's rule: P.BMP in the colour folder, or else the series P01, P02 ... as JPEG
        # files in the menu folder.
        root = self.variants["czech"]
        longest = 0
        for picture in pictures(self.catalogue()):
            if find(root, f"ZARVO\\RGB\\{picture}.BMP"):
                self.assertIsNotNone(find(root, f"ZARVO\\256\\{picture}.BMP"), picture)
                continue
            count = 0
            while find(root, f"ZARVO\\{series_name(picture, count + 1)}.JPG"):
                count += 1
            self.assertGreater(count, 0, f"{picture}: neither a bitmap nor a series")
            for k in range(1, count + 1):
                data = find(root, f"ZARVO\\{series_name(picture, k)}.JPG").read_bytes()
                self.assertEqual(data[:2], b"\xff\xd8", picture)
                self.assertEqual(jpeg_size(data), (640, 480), picture)
            longest = max(longest, count)
        self.assertGreaterEqual(longest, 10, "a series must page across P09 and P10")

    def test_series_pictures_differ(self):
        root = self.variants["czech"]
        first = find(root, "ZARVO\\RALLY09.JPG").read_bytes()
        self.assertNotEqual(first, find(root, "ZARVO\\RALLY10.JPG").read_bytes())

    def test_an_item_without_picture(self):
        values = [s.get("Picture") for prefix, key, _, _ in KINDS for s in self.catalogue().sections(prefix, key)]
        self.assertIn("NUL", values)

    def test_czech_letters_round_trip_through_cp1250(self):
        cat = self.catalogue()
        name = "Příliš žluťoučký kůň"
        self.assertIn(name.encode("cp1250"), cat.raw)
        self.assertNotIn(name.encode("utf-8"), cat.raw)
        names = [s["Name"] for s in cat.sections("Demo", "Demos")]
        self.assertIn(name, names)
        castle = next(s for s in cat.sections("Demo", "Demos") if s["Name"] == "Hrad Šedé Vrány")
        readme = find(self.variants["czech"], f"DEMOS\\{castle['InstallDir']}\\"
                                              f"{castle['Readmename']}").read_bytes()
        self.assertIn(castle["Describe1"].encode("cp1250"), readme)

    def test_ampersand_name_is_written_single(self):
        names = [s["Name"] for s in self.catalogue().sections("Demo", "Demos")]
        with_ampersand = [n for n in names if "&" in n]
        self.assertTrue(with_ampersand)
        self.assertFalse([n for n in with_ampersand if "&&" in n])

    def test_demos_cover_the_install_and_detection_methods(self):
        demos = self.catalogue().sections("Demo", "Demos")
        by_type = {int(s["InstallType"], 0): s for s in demos}
        by_detect = {int(s.get("DirDetect", "0"), 0): s for s in demos}
        self.assertLessEqual({0, 1, 2, 3, 4, 5, 6, 7, 20}, set(by_type))
        self.assertLessEqual({0, 2, 3, 4, 6, 7, 8, 9}, set(by_detect))
        self.assertGreater(int(by_type[2]["UnpackedSize"]), 0)
        self.assertTrue(by_type[3]["ForcedDir"] and by_type[1]["AfterInstall"])
        self.assertTrue([s for s in demos if int(s["InstallType"], 0) == 0 and s.get("TestName")])
        self.assertEqual(len(by_detect[6]["IniFile"].split(",")), 3)
        search_name, size, folder = by_detect[8]["SearchFile"].split(",")
        self.assertTrue(search_name and folder and int(size) > 0)
        self.assertTrue(by_detect[3]["ShortCut"] and by_detect[7]["DesktopShortCut"])

    def test_menu_entries_of_each_interface(self):
        # The menu's order of entries: Demos, Full versions, the cheats program, Extra, Hot shots,
        # Themes, Shareware, Trailers, the disk magazine and Readers (Czech interface only),
        # Updates, Cheats (Czech only), Drivers, Installed; a section shows when it has items.
        def entries(cat, czech):
            present = [("Fulls", True), ("Tulok", cat.count("Tulok") == 1), ("Extra", True),
                       ("Shots", True), ("Themes", True), ("Shareware", True), ("Movies", True),
                       ("Dorvik", czech), ("Readers", czech), ("Updates", True),
                       ("Cheats", czech), ("Drivers", True)]
            counted = [key for key, shown in present if shown and
                       (key == "Cheats" or cat.count(key) > 0)]
            return ["Demos"] + counted + ["Installed"]
        cases = [("czech", True, 11), ("czech", False, 9), ("czech-overflow", True, 14)]
        for variant, czech, count in cases:
            self.assertEqual(len(entries(self.catalogue(variant), czech)), count, (variant, czech))
    def test_archives_are_real_rar_of_their_catalogue_sizes(self):
        catalogue = self.catalogue()
        root = self.variants["czech"]
        checked = 0
        for prefix, count_key, _, folder in KINDS[:3]:
            for s in catalogue.sections(prefix, count_key):
                if not s.get("InstallName", "").upper().endswith(".RAR"):
                    continue
                base = folder + "\\" + s["InstallDir"] if folder else s["InstallDir"]
                archive = find(root, base + "\\" + s["InstallName"])
                passed, output = lsar_test(archive)
                self.assertTrue(passed, output)
                with tempfile.TemporaryDirectory() as out:
                    self.assertEqual(bsdtar_extract(archive, out).returncode, 0, archive)
                    files = [p for p in Path(out).rglob("*") if p.is_file()]
                    if "UnpackedSize" in s:
                        self.assertEqual(sum(p.stat().st_size for p in files), int(s["UnpackedSize"]))
                    if "FilesInArchive" in s:
                        self.assertEqual(len(files), int(s["FilesInArchive"]))
                checked += 1
        self.assertGreater(checked, 0)

    def test_real_archives_are_the_samples_with_their_sizes(self):
        """Demos that stand for real ones carry the real archives unchanged, every volume of a set
        beside the first, which the catalogue names; their UnpackedSize is what lsar lists."""
        catalogue = self.catalogue("czech-real-archives")
        root = self.variants["czech-real-archives"]
        checked = 0
        for s in catalogue.sections("Demo", "Demos"):
            name = s.get("InstallName", "")
            if not (real_archives.SAMPLES / name).is_file():
                continue
            archive = find(root, "DEMOS\\" + s["InstallDir"] + "\\" + name)
            self.assertEqual(archive.read_bytes(), (real_archives.SAMPLES / name).read_bytes())
            stem = name.split(".part1.")[0]
            volumes = sorted(p.name for p in real_archives.SAMPLES.glob(stem + ".part*.rar")) if ".part1." in name else []
            self.assertEqual(sorted(p.name for p in archive.parent.iterdir() if p.suffix == ".rar"),
                             volumes or [name])
            listing = json.loads(subprocess.run(["lsar", "-j", str(archive)], capture_output=True, text=True).stdout)
            sizes = [e.get("XADFileSize", 0) for e in listing["lsarContents"] if not e.get("XADIsDirectory")]
            self.assertEqual(int(s["UnpackedSize"]), sum(sizes), name)
            checked += 1
        self.assertEqual(checked, 3)

    def test_two_discs_share_one_catalogue(self):
        one, two = self.catalogue("two-disc-1"), self.catalogue("two-disc-2")
        self.assertEqual((one.count("NumberOfCDs"), one.disc()), (2, 1))
        self.assertEqual((two.count("NumberOfCDs"), two.disc()), (2, 2))
        self.assertEqual(one.text.replace("CDDisk=1", "CDDisk=2"), two.text)
        labels = {(self.variants[v] / ".windows-label").read_bytes()
                  for v in ("czech", "two-disc-1", "two-disc-2")}
        self.assertEqual(len(labels), 3)

    def test_two_disc_demos_lie_on_their_disc(self):
        cat = self.catalogue("two-disc-1")
        demo_discs = [int(s["CD"]) for s in cat.sections("Demo", "Demos")]
        self.assertLessEqual(set(demo_discs), {1, 2, 11, 12})
        self.assertEqual(demo_discs[0] % 10, 1, "disc 2 would show no rotation of the demos")
        self.assertIn(2, [d % 10 for d in demo_discs])
        for variant, other in (("two-disc-1", 2), ("two-disc-2", 1)):
            root = self.variants[variant]
            for disc, path in named_paths(cat):
                if disc == other:
                    self.assertIsNone(find(root, path), f"{variant} holds {path}")

    def test_waited_setups_issue_adds_its_four_demos_to_the_regular_one(self):
        regular = self.catalogue().sections("Demo", "Demos")
        waited = self.catalogue("czech-waited-setups").sections("Demo", "Demos")
        self.assertEqual([dict(s) for s in waited[:len(regular)]], [dict(s) for s in regular])
        added = waited[len(regular):]
        self.assertEqual([int(s["InstallType"]) for s in added], [8, 9, 5, 5])
        self.assertNotIn(8, [int(s["InstallType"]) for s in regular])
        for section in added:
            setup = find(self.variants["czech-waited-setups"],
                         f"DEMOS\\{section['InstallDir']}\\{section['InstallName']}")
            self.assertIsNotNone(setup, section["Name"])
            self.assertIsNone(find(self.variants["czech"], f"DEMOS\\{section['InstallDir']}"))

    def test_english_special_edition(self):
        cat = self.catalogue("english-special")
        self.assertEqual(cat.main["Version"], "0")
        self.assertTrue(cat.main["CDLabel"])
        self.assertEqual(cat.code_page, "cp1252")
        for name in cat.ini.sections():
            self.assertNotIn("describe1", cat.ini[name], name)
            self.assertNotIn("describe4", cat.ini[name], name)
        drivers = [s["Name"] for s in cat.sections("Driver", "Drivers")]
        self.assertTrue([d for d in drivers if "CZ" in d], "the menu drops these itself")
        self.assertIsNone(find(self.variants["english-special"], "ZARVO\\info.txt"))
        czech = self.catalogue()
        self.assertNotEqual(czech.main["CD"], cat.main["CD"])


KIT = {"kit_installer.exe": b"MZ kit installer\0", "kit_uninstaller.exe": b"MZ kit uninstaller\0",
       "kit_program.exe": b"MZ kit program\0", "kit_writeini.exe": b"MZ kit writeini\0",
       "zaba_setup.exe": b"MZ NSIS setup\0", "harbour_setup.exe": b"MZ NSIS bootstrap\0"}


def kit_trailer(data, program):
    """(values, files) of the trailer after `program` in data: "key=value" lines, and files as
    "file=", "size=" and the bytes, ended by "ZKIT" and the trailer's length in 12 digits."""
    assert data.startswith(program) and data[-16:-12] == b"ZKIT", data[:40]
    body = data[len(program):-16]
    assert len(body) == int(data[-12:])
    values, files, at = {}, {}, 0
    while at < len(body):
        end = body.index(b"\n", at)
        key, value = body[at:end].decode("utf-8").split("=", 1)
        at = end + 1
        if key == "file":
            name = value
        elif key == "size":
            files[name] = body[at:at + int(value)]
            at += int(value) + 1
        else:
            values.setdefault(key, []).append(value)
    return values, files


class RarWriterTest(unittest.TestCase):
    """The stored-RAR writer, checked by two independent readers: lsar and bsdtar."""

    ENTRIES = [rar_writer.Entry("README.TXT", b"read me\r\n"),
               rar_writer.Entry("DATA\\LEVELS\\L1.DAT", bytes(range(256)) * 1000),
               rar_writer.Entry("DATA\\EMPTY.DAT", b""),
               rar_writer.Entry("Čeština\\žluťoučký kůň.txt", "Příliš".encode("utf-8")),
               rar_writer.Entry("SAVES", directory=True)]

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = Path(self.scratch.name)

    def tearDown(self):
        self.scratch.cleanup()

    def archive(self, version, entries=None, **options):
        # One folder per archive: lsar takes numbered names side by side for a volume set.
        folder = self.root / f"v{version}-{len(list(self.root.iterdir()))}"
        folder.mkdir()
        path = folder / "archive.rar"
        path.write_bytes(rar_writer.write(self.ENTRIES if entries is None else entries, version, **options))
        return path

    def test_both_formats_pass_lsar_and_extract_byte_exact(self):
        expected = {e.name.replace("\\", "/"): e.data for e in self.ENTRIES if not e.directory}
        for version in (4, 5):
            archive = self.archive(version)
            passed, output = lsar_test(archive)
            self.assertTrue(passed, output)
            out = self.root / f"out{version}"
            self.assertEqual(bsdtar_extract(archive, out).returncode, 0)
            got = {str(p.relative_to(out)): p.read_bytes() for p in out.rglob("*") if p.is_file()}
            self.assertEqual(got, expected, version)
            self.assertTrue((out / "SAVES").is_dir())

    def test_crc_in_the_header_is_that_of_the_data(self):
        # A stored byte changed after writing: lsar's CRC check must notice it.
        for version in (4, 5):
            archive = self.archive(version)
            data = bytearray(archive.read_bytes())
            at = data.find(bytes(range(256))) + 100
            data[at] ^= 0xFF
            archive.write_bytes(bytes(data))
            passed, output = lsar_test(archive)
            self.assertFalse(passed, output)
            self.assertIn("1 failed", output)

    def test_same_entries_give_the_same_bytes(self):
        for version in (4, 5):
            self.assertEqual(rar_writer.write(self.ENTRIES, version), rar_writer.write(self.ENTRIES, version))


class KitTest(unittest.TestCase):
    """With --kit, setup programs are the kit installer with the traces of their item's method."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        root = Path(cls.scratch.name)
        (root / "ZARVO.EXE").write_bytes(FAKE_EXE)
        (root / "kit").mkdir()
        for name, data in KIT.items():
            (root / "kit" / name).write_bytes(data)
        result = run_mkcd(root / "cd", exe=root / "ZARVO.EXE", kit=root / "kit")
        if result.returncode != 0:
            raise AssertionError(f"mkcd --kit failed: {result.stderr}")
        cls.cd = root / "cd"
        # The extras are on the issue with every special section only.
        result = run_mkcd(root / "overflow", variant="czech-overflow", exe=root / "ZARVO.EXE", kit=root / "kit")
        if result.returncode != 0:
            raise AssertionError(f"mkcd --kit --variant czech-overflow failed: {result.stderr}")
        cls.overflow_cd = root / "overflow"

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def installer(self, section):
        data = find(self.cd, f"DEMOS\\{section['InstallDir']}\\{section['InstallName']}").read_bytes()
        return kit_trailer(data, KIT["kit_installer.exe"])

    def test_each_detection_method_gets_its_trace(self):
        demos = Catalogue(self.cd).sections("Demo", "Demos")
        by_detect = {int(s.get("DirDetect", "0"), 0): s for s in demos if int(s["InstallType"]) == 5}
        by_type = {int(s["InstallType"]): s for s in demos}
        expected = {
            2: ("vendor", f"HKLM\t{by_detect[2].get('RegKey')}\t{by_detect[2].get('RegName')}"),
            3: ("shortcut", f"Programs\t{by_detect[3].get('ShortCut')}\tMINERS.EXE"),
            4: ("vendor", f"HKCU\t{by_detect[4].get('RegKey')}\t{by_detect[4].get('RegName')}"),
            6: ("ini", "\t".join(by_detect[6].get("IniFile").split(","))),
            7: ("shortcut", f"Desktop\t{by_detect[7].get('DesktopShortCut')}\tPINBALL.EXE"),
        }
        for method, (key, value) in expected.items():
            values, _ = self.installer(by_detect[method])
            self.assertEqual(values.get(key), [value], f"DirDetect {method}")
        values, _ = self.installer(by_type[6])
        self.assertEqual(values.get("ini"), ["sierra.ini\tSierra\tSierraDir"])
        self.assertEqual(values.get("shortcut"), [f"Programs\tSierra\\{by_type[6]['Name']}\tCROWN.EXE"])
        self.assertEqual(values.get("setup"), ["SETUP.EXE"])
        values, _ = self.installer(by_type[4])
        self.assertEqual(values.get("uninstall"), [by_type[4]["RegUninstall"]])

    def test_real_setup_programs_stand_on_the_cd_as_built(self):
        root = Path(self.scratch.name)
        result = run_mkcd(root / "waited", variant="czech-waited-setups", exe=root / "ZARVO.EXE", kit=root / "kit")
        self.assertEqual(result.returncode, 0, result.stderr)
        for folder, built in (("ZABA", "zaba_setup.exe"), ("HARBOUR", "harbour_setup.exe")):
            self.assertEqual(find(root / "waited", f"DEMOS\\{folder}\\SETUP.EXE").read_bytes(), KIT[built])

    def test_installers_carry_the_programs_and_the_uninstaller(self):
        search = [s for s in Catalogue(self.cd).sections("Demo", "Demos") if int(s.get("DirDetect", "0")) == 8][0]
        values, files = self.installer(search)
        self.assertEqual(values["folder"], [search["SearchFile"].split(",")[2]])
        self.assertEqual(files[search["Gamename"]], KIT["kit_program.exe"])
        self.assertEqual(files["UNINST.EXE"], KIT["kit_uninstaller.exe"])

    def test_uninstaller_on_the_cd_knows_the_log(self):
        orbital = [s for s in Catalogue(self.cd).sections("Demo", "Demos") if s.get("UnInstallName", "").startswith("?I")][0]
        data = find(self.cd, f"DEMOS\\{orbital['InstallDir']}\\{orbital['UnInstallName'][2:]}").read_bytes()
        values, _ = kit_trailer(data, KIT["kit_uninstaller.exe"])
        self.assertEqual(values["log"], [f"C:\\Games\\{orbital['InstallDir']}\\UNINST.LOG"])

    def test_programs_on_the_cd_are_the_kit_program(self):
        from_cd = [s for s in Catalogue(self.cd).sections("Demo", "Demos") if int(s["InstallType"]) == 0]
        with_test_file = [s for s in from_cd if s.get("TestName")][0]
        data = find(self.cd, f"DEMOS\\{with_test_file['InstallDir']}\\{with_test_file['Gamename']}").read_bytes()
        # It writes its test file when it runs, so running it makes it show as installed.
        values, _ = kit_trailer(data, KIT["kit_program.exe"])
        self.assertEqual(values["create"], [with_test_file["TestName"]])
        mapedit = find(self.overflow_cd, "TOOL Box\\MAPEDIT\\MAPEDIT.EXE").read_bytes()
        self.assertEqual(mapedit, KIT["kit_program.exe"])

    def test_dos_installer_leaves_its_folder_for_writeini(self):
        dos = [s for s in Catalogue(self.cd).sections("Demo", "Demos") if int(s["InstallType"]) == 1][0]
        values, _ = self.installer(dos)
        self.assertEqual(values["dos"], ["1"])
        self.assertEqual(find(self.cd, "ZARVO\\WRITEINI.EXE").read_bytes(), KIT["kit_writeini.exe"])
        values, _ = self.installer([s for s in Catalogue(self.cd).sections("Demo", "Demos")
                                    if int(s["InstallType"]) == 4][0])
        self.assertNotIn("dos", values)

    def test_missing_kit_program_is_reported(self):
        with tempfile.TemporaryDirectory() as empty:
            result = run_mkcd(Path(empty) / "cd", exe=MKCD, kit=Path(empty))
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("kit_installer.exe", result.stderr)


class RegenerationTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = Path(self.scratch.name)
        self.exe = self.root / "ZARVO.EXE"
        self.exe.write_bytes(FAKE_EXE)
        self.out = self.root / "cd"

    def tearDown(self):
        self.scratch.cleanup()

    def test_regenerating_replaces_the_folder_and_gives_the_same_bytes(self):
        self.assertEqual(run_mkcd(self.out, exe=self.exe).returncode, 0)
        first = tree_digest(self.out)
        (self.out / "DEMOS" / "stray.txt").write_text("left from an earlier run")
        self.assertEqual(run_mkcd(self.out, exe=self.exe).returncode, 0)
        self.assertEqual(tree_digest(self.out), first)
        self.assertEqual(sorted(os.listdir(self.root)), ["ZARVO.EXE", "cd"])

    def test_another_variant_leaves_nothing_of_the_previous_one(self):
        self.assertEqual(run_mkcd(self.out, "czech-overflow", self.exe).returncode, 0)
        self.assertEqual(run_mkcd(self.out, "english-special", self.exe).returncode, 0)
        self.assertIsNone(find(self.out, "DORVIK41"))
        self.assertIsNone(find(self.out, "Readers"))

    def test_refuses_to_replace_a_folder_it_did_not_make(self):
        self.out.mkdir()
        (self.out / "keep.txt").write_text("not a CD")
        result = run_mkcd(self.out, exe=self.exe)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("not a sample CD", result.stderr)
        self.assertEqual(os.listdir(self.out), ["keep.txt"])

    def test_missing_program_is_reported(self):
        result = run_mkcd(self.out, exe=self.root / "missing.exe")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("missing.exe", result.stderr)
        self.assertFalse(self.out.exists())

    def test_unknown_variant_is_refused(self):
        result = run_mkcd(self.out, "three-disc", self.exe)
        self.assertNotEqual(result.returncode, 0)
        self.assertFalse(self.out.exists())


if __name__ == "__main__":
    unittest.main()
