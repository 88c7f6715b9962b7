"""Loads ZOL's Nautilus extension as nautilus-python does, against Nautilus's own
bindings, and checks which selections get "Rename Files with ZOL" and that choosing it
starts ZOL's desktop entry on the folder, its name kept byte for byte.

    nautilus_menu.py EXTENSION.py

ZOL's desktop entry is found through XDG_DATA_DIRS, and the `zol` it starts through
PATH: the caller puts a `zol` there that writes its arguments, each ended by a NUL byte,
to the file ZOL_ARGUMENTS names.
"""

import importlib.util
import os
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import Gio, GObject, Nautilus  # noqa: E402

LAUNCH_TIMEOUT = 10
ENTRY_LABEL = "Rename Files with ZOL"


class FakeFile(GObject.GObject, Nautilus.FileInfo):
    """A file as Nautilus hands it to an extension."""

    def __init__(self, location, directory):
        super().__init__()
        self._location = location
        self._directory = directory

    def do_get_location(self):
        return self._location

    def do_get_uri(self):
        return self._location.get_uri()

    def do_get_uri_scheme(self):
        return self._location.get_uri_scheme()

    def do_is_directory(self):
        return self._directory

    def do_get_file_type(self):
        return Gio.FileType.DIRECTORY if self._directory else Gio.FileType.REGULAR


def load_extension(path):
    found = importlib.util.spec_from_file_location("zol_nautilus", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class NautilusMenuTest(unittest.TestCase):
    def setUp(self):
        self.provider = extension.ZolMenuProvider()

    def items(self, *files):
        return self.provider.get_file_items(list(files))

    def test_only_one_local_folder_gets_the_entry(self):
        local_folder = FakeFile(Gio.File.new_for_path("/srv/photos"), True)
        cases = [
            ("one local folder", [local_folder], [ENTRY_LABEL]),
            ("a file", [FakeFile(Gio.File.new_for_path("/srv/photos/a.jpg"), False)], []),
            ("two folders", [local_folder, FakeFile(Gio.File.new_for_path("/srv/music"), True)], []),
            ("a remote folder", [FakeFile(Gio.File.new_for_uri("sftp://host/srv/photos"), True)], []),
            ("nothing", [], []),
        ]
        for what, files, labels in cases:
            with self.subTest(what):
                self.assertEqual([item.props.label for item in self.items(*files)], labels)

    def test_the_entry_speaks_the_first_language_zol_speaks(self):
        local_folder = FakeFile(Gio.File.new_for_path("/srv/photos"), True)
        cases = [
            ("de", "Dateien mit ZOL umbenennen"),
            ("pt_BR", "Renomear arquivos com o ZOL"),
            ("en_GB:de", ENTRY_LABEL),
            ("eo:fr", "Renommer les fichiers avec ZOL"),
            ("eo", ENTRY_LABEL),
        ]
        saved = os.environ.get("LANGUAGE")
        try:
            for language, label in cases:
                with self.subTest(language):
                    os.environ["LANGUAGE"] = language
                    self.assertEqual([item.props.label for item in self.items(local_folder)], [label])
        finally:
            os.environ.pop("LANGUAGE", None)
            if saved is not None:
                os.environ["LANGUAGE"] = saved

    def test_choosing_it_starts_zol_on_the_folder_whole(self):
        with tempfile.TemporaryDirectory() as work:
            folder = os.path.join(os.fsencode(work), b'it\'s "odd" \\ $HOME \xff')
            os.mkdir(folder)
            (item,) = self.items(FakeFile(Gio.File.new_for_path(os.fsdecode(folder)), True))
            arguments = os.environ["ZOL_ARGUMENTS"]
            item.activate()
            deadline = time.monotonic() + LAUNCH_TIMEOUT
            while not os.path.exists(arguments) or not os.path.getsize(arguments):
                self.assertLess(time.monotonic(), deadline, "choosing the entry started no zol")
                time.sleep(0.05)
            with open(arguments, "rb") as noted:
                self.assertEqual(noted.read(), b"--home-by-default\0" + folder + b"\0")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    extension = load_extension(sys.argv.pop())
    unittest.main(verbosity=2)
