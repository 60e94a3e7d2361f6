"""The shapes of the sample CD's data: issues, items, updates, and values derived from files."""

from dataclasses import dataclass

ALL_EDITIONS = (0, 1, 2, 3, 4, 5, 6)


@dataclass(frozen=True)
class Item:
    """One catalogue item: its keys as the catalogue writes them, plus where it lives.

    disc: the disc that holds it on a two-disc issue (kinds with a "CD" key only).
    needs_cd: the item runs only with its own CD in the drive (CD value 11 or 12).
    editions: the editions ([Main] Version) whose catalogue lists it.
    variants: the only variants (issues.VARIANTS) that list it; empty for every variant.
    pictures: 0 for a single picture (a bitmap in each colour folder); n for a series of n JPEG
      pictures P01.JPG .. in the menu folder, whose first one also comes as bitmaps.
    real_setup: the file name of a real setup program that the kit builds (tools/kit/nsis) and
      that stands on the CD instead of a kit installer; empty for the kit's own.
    """
    keys: dict
    disc: int = 1
    needs_cd: bool = False
    editions: tuple = ALL_EDITIONS
    pictures: int = 0
    variants: tuple = ()
    real_archive: tuple = ()
    real_setup: str = ""


@dataclass(frozen=True)
class Update:
    """One line of [Updates]: game, version, file below Updates\\, readme, install method."""
    name: str
    version: str
    file: str = ""
    readme: str = ""
    method: int = None
    editions: tuple = ALL_EDITIONS

    def fields(self):
        values = [self.name, self.version, self.file, self.readme,
                  "" if self.method is None else str(self.method)]
        while values and values[-1] == "":
            values.pop()
        return values


@dataclass(frozen=True)
class Issue:
    """One disc as it goes into the drive: the [Main] identity and the volume label."""
    variant: str
    cd_id: str
    edition: int
    volume_label: str
    volume_serial: str          # hexadecimal, as the drive reports it
    cd_label: str = ""          # special-issue label, empty on regular issues
    disc_count: int = 1
    disc: int = 0               # 1 or 2 on two-disc issues, 0 otherwise
    dx_version: str = ""
    tulok: int = 0
    dorvik: int = 0
    dorvik_disc: int = 1        # disc that carries the disk magazine on a two-disc issue
    sections_left_out: tuple = ()  # section prefixes ("Extra", ...) this issue has no items in

    def lists(self, prefix, item):
        """Whether this issue's catalogue lists `item` of the section `prefix`."""
        return (prefix not in self.sections_left_out and self.edition in item.editions
                and (not item.variants or self.variant in item.variants))

    def holds(self, disc):
        """Whether this disc carries files that belong on disc `disc` (1 or 2)."""
        return self.disc_count == 1 or disc == self.disc


class Derived:
    """A key value that depends on the files the CD ends up with (sizes, counts)."""

    def resolve(self, files):
        raise NotImplementedError


class UnpackedSize(Derived):
    """Bytes that the item's archive unpacks to: what the progress bar counts against."""

    def resolve(self, files):
        return str(sum(len(data) for _, data in files.archive_members))


class FilesInArchive(Derived):
    def resolve(self, files):
        return str(len(files.archive_members))


@dataclass(frozen=True)
class SearchFile(Derived):
    """"file,size,usual folder": the size is that of the file the item's installer puts there."""
    file_name: str
    usual_folder: str

    def resolve(self, files):
        size = files.installed_size(self.file_name)
        return f"{self.file_name},{size},{self.usual_folder}"
