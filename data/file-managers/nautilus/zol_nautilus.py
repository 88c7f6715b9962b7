# Nautilus's entry "Rename Files with ZOL" on one local folder, for Nautilus with
# nautilus-python (python3-nautilus): Nautilus takes no other menu entry system-wide,
# its scripts living in each user's own folder.
#
# The folder goes to ZOL's own desktop entry as a GFile, so GLib takes its path as
# the system spells it, bytes that are not UTF-8 included, and quotes it for %f.

from gi.repository import GObject, Gio, Nautilus

DESKTOP_ENTRY = "org.example.zol.desktop"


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
        item = Nautilus.MenuItem(
            name="ZolMenuProvider::RenameFiles",
            label="Rename Files with ZOL",
            tip="Open ZOL on this folder to rename its files",
        )
        item.connect("activate", self._open, folder.get_location())
        return [item]

    def _open(self, _item, location):
        application = Gio.DesktopAppInfo.new(DESKTOP_ENTRY)
        if application is not None:
            application.launch([location], None)
