"""The bytes of each file on the CD, chosen by the file's role.

Texts, pictures, theme and INF files, the RAR archives and the cheats database are final. Programs
and media are placeholders for now: small text files that say what belongs there. Each of those
roles has one producer in PRODUCERS; the project's stand-in programs (WRITEINI, test installers and
uninstallers) replace their entry when they exist, and every file of that role on every sample CD
follows.
"""

from . import bitmap, cheat_games, cheats, jpeg_picture, kit_programs, rar_writer, real_archives


def _lines(lines, code_page):
    return "".join(line + "\r\n" for line in lines).encode(code_page)


def _placeholder(what, cd_file, code_page, extra_lines=()):
    lines = [f"ZARVO sample CD placeholder: {what}", f"for: {cd_file.owner}", *extra_lines]
    return _lines(lines, code_page)


def _listing(verb, members):
    return [f"{verb}: {_dos_path(path)} ({len(data)} bytes)" for path, data in members]


def _dos_path(parts):
    return "\\".join(parts)


def rar_archive(cd_file, code_page):
    """A real stored RAR archive of cd_file.members ((path, bytes) of every entry). Full versions
    come as RAR 5, everything else as RAR 4, so the menu meets both formats on every CD."""
    version = 5 if cd_file.path[0].upper() == "FULL" else 4
    return rar_writer.write(rar_writer.entries_of(cd_file.members), version)


def real_archive(cd_file, code_page):
    """A real archive (or one volume of a set) from the samples folder, as it is."""
    return real_archives.archive_bytes(cd_file.text[0])


def installer_placeholder(cd_file, code_page):
    """Hook for the test installers: cd_file.members is what the installer puts in place."""
    return _placeholder(f"{cd_file.role} program", cd_file, code_page,
                        _listing("installs", cd_file.members))


def real_setup_placeholder(cd_file, code_page):
    return _placeholder(f"setup program {cd_file.text[0]}", cd_file, code_page)


def program_placeholder(cd_file, code_page):
    """Hook for the stand-in programs (games, setup programs, uninstallers, WRITEINI ...)."""
    return _placeholder(f"{cd_file.role} program", cd_file, code_page)


def media_placeholder(cd_file, code_page):
    return _placeholder(f"{cd_file.role} file", cd_file, code_page)


def cheats_file(cd_file, code_page):
    return cheats.database(cheat_games.GAMES, code_page)


def pdf_document(cd_file, code_page):
    """A one-page PDF whose page shows the file's first text line."""
    title = (cd_file.text[0] if cd_file.text else cd_file.owner).encode("latin-1", "replace")
    title = title.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)")
    stream = b"BT /F1 18 Tf 72 720 Td (" + title + b") Tj ET"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length " + str(len(stream)).encode() + b" >>\nstream\n" + stream + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    data = bytearray(b"%PDF-1.4\n")
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(data))
        data += f"{n} 0 obj\n".encode() + body + b"\nendobj\n"
    xref = len(data)
    data += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    for offset in offsets:
        data += f"{offset:010d} 00000 n \n".encode()
    data += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    return bytes(data)


def text_file(cd_file, code_page):
    return _lines(cd_file.text, code_page)


def picture_rgb(cd_file, code_page):
    return bitmap.true_colour(cd_file.owner)


def picture_256(cd_file, code_page):
    return bitmap.palette_colour(cd_file.owner)


def picture_jpeg(cd_file, code_page):
    number, count = (int(n) for n in cd_file.text)
    return jpeg_picture.series_picture(cd_file.owner, number, count)


PRODUCERS = {
    "archive": rar_archive,
    "real-archive": real_archive,
    "installer": installer_placeholder,
    "real-setup": real_setup_placeholder,
    "dos-installer": installer_placeholder,
    "program": program_placeholder,
    "uninstaller": program_placeholder,
    "menu-tool": program_placeholder,
    "media": media_placeholder,
    "cheats": cheats_file,
    "text": text_file,
    "pdf": pdf_document,
    "picture-rgb": picture_rgb,
    "picture-256": picture_256,
    "picture-jpeg": picture_jpeg,
}


def use_kit(folder):
    """Replaces the program placeholders by the kit's built programs in folder (tools/kit)."""
    kit = kit_programs.load(folder)
    PRODUCERS["installer"] = PRODUCERS["dos-installer"] = lambda f, cp: kit_programs.installer(kit, f)
    PRODUCERS["real-setup"] = lambda f, cp: kit_programs.real_setup(kit, f)
    PRODUCERS["uninstaller"] = lambda f, cp: kit_programs.uninstaller(kit, f)
    PRODUCERS["program"] = lambda f, cp: kit_programs.program(kit, f)
    PRODUCERS["menu-tool"] = lambda f, cp: kit_programs.menu_tool(kit, f) or program_placeholder(f, cp)


def produce(cd_file, code_page):
    return PRODUCERS[cd_file.role](cd_file, code_page)
