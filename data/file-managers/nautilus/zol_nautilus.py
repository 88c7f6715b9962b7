# Nautilus's entry "Rename Files with ZOL" on one local folder, for Nautilus with
# nautilus-python (python3-nautilus): Nautilus takes no other menu entry system-wide,
# its scripts living in each user's own folder.
#
# The folder goes to ZOL's own desktop entry as a GFile, so GLib takes its path as
# the system spells it, bytes that are not UTF-8 included, and quotes it for %f.

from gi.repository import GLib, GObject, Gio, Nautilus

DESKTOP_ENTRY = "org.example.zol.desktop"

# The entry's label and tip in each language ZOL speaks, as its desktop entry has
# them; English, ZOL's own, for any other.
ENGLISH = ("Rename Files with ZOL", "Open ZOL on this folder to rename its files")
TEXTS = {
    "de": ("Dateien mit ZOL umbenennen", "ZOL in diesem Ordner öffnen, um seine Dateien umzubenennen"),
    "fr": ("Renommer les fichiers avec ZOL", "Ouvrir ZOL sur ce dossier pour renommer ses fichiers"),
    "es": ("Renombrar archivos con ZOL", "Abrir ZOL en esta carpeta para renombrar sus archivos"),
    "it": ("Rinomina i file con ZOL", "Apri ZOL su questa cartella per rinominarne i file"),
    "pt_BR": ("Renomear arquivos com o ZOL", "Abrir o ZOL nesta pasta para renomear os arquivos dela"),
    "pl": ("Zmień nazwy plików za pomocą ZOL", "Otwórz ZOL w tym katalogu, aby zmienić nazwy jego plików"),
    "ru": ("Переименовать файлы в ZOL", "Открыть эту папку в ZOL, чтобы переименовать её файлы"),
    "zh_CN": ("用 ZOL 重命名文件", "在此文件夹上打开 ZOL，以重命名其中的文件"),
}


def texts():
    """The texts in the first of the desktop's languages that ZOL speaks. A
    desktop that asks for English before another language gets English."""
    for name in GLib.get_language_names():
        if name in TEXTS:
            return TEXTS[name]
        if name == "C" or name.split("_")[0].split(".")[0] == "en":
            return ENGLISH
    return ENGLISH


class ZolMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, *arguments):
        # Nautilus 43 and later pass the selection alone; older ones pass the
        # window before it.
        files = arguments[-1]
        if len(files) != 1:
            return []
        folder = files[0]
        if not folder.is_directory() or folder.get_uri_scheme() != "file":
            return []
        label, tip = texts()
        item = Nautilus.MenuItem(name="ZolMenuProvider::RenameFiles", label=label, tip=tip)
        item.connect("activate", self._open, folder.get_location())
        return [item]

    def _open(self, _item, location):
        application = Gio.DesktopAppInfo.new(DESKTOP_ENTRY)
        if application is not None:
            application.launch([location], None)
