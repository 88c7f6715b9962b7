<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BatchRename</name>
    <message>
        <location filename="../../rename/handlers/batch_rename.cpp" line="+25"/>
        <source>Cant change filenames in Windows folder!</source>
        <translation>Nie można zmieniać nazw plików w katalogu Windows!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cant change filenames in Windows System folder!</source>
        <translation>Nie można zmieniać nazw plików w katalogu systemowym Windows!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No files or Data missing!</source>
        <translation>Brak plików lub danych!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>=== ADD ===<byte value="xd"/>
Add to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== DODAJ ===<byte value="xd"/>
Dodać do wszystkich nazw w %1<byte value="xd"/>
przedrostek „%2”?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>=== CHANGE ===<byte value="xd"/>
Change all names in %1<byte value="xd"/>
to »%2« + counter?<byte value="xd"/>
Digits: %3</source>
        <translation>=== ZMIEŃ ===<byte value="xd"/>
Zmienić wszystkie nazwy w %1<byte value="xd"/>
na „%2” + licznik?<byte value="xd"/>
Cyfry: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>=== SUBTRACT ===<byte value="xd"/>
Subtract to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== ODEJMIJ ===<byte value="xd"/>
Usunąć ze wszystkich nazw w %1<byte value="xd"/>
przedrostek „%2”?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../ui/command_line.cpp" line="+46"/>
        <source>Renames the files of one folder.</source>
        <translation>Zmienia nazwy plików w jednym katalogu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a folder, open the home folder instead of the program&apos;s own.</source>
        <translation>Bez podania katalogu otwiera katalog domowy zamiast katalogu programu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the names of the last batch or rename not yet undone (the last made in the folder, when one is named), and open no window.</source>
        <translation>Przywraca nazwy z ostatniej jeszcze niecofniętej wsadowej zmiany nazw lub zmiany nazwy (ostatniej wykonanej w katalogu, jeśli go podano) i nie otwiera okna.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List the batches and renames that can be undone, and open no window.</source>
        <translation>Wyświetla wsadowe zmiany nazw i zmiany nazw, które można cofnąć, i nie otwiera okna.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --undo: say what it would do, and change nothing.</source>
        <translation>Z --undo: pokazuje, co zostałoby zrobione, niczego nie zmieniając.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>katalog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder to open, or to undo in.</source>
        <translation>Katalog do otwarcia lub katalog, w którym ma nastąpić cofnięcie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[folder]</source>
        <comment>the argument in the help&apos;s usage line</comment>
        <translation>[katalog]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Only one folder can be opened.</source>
        <translation>Można otworzyć tylko jeden katalog.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--undo and --history go one at a time.</source>
        <translation>--undo i --history można podać tylko osobno.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--dry-run goes with --undo.</source>
        <translation>--dry-run działa tylko razem z --undo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--history takes no folder.</source>
        <translation>--history nie przyjmuje katalogu.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć katalogu %1: %2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../fs/file_identity.cpp" line="+149"/>
        <source>%1 is not renamed: another program has put a file in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu plik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a folder in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu katalog.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a FIFO in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu kolejkę FIFO.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a socket in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu gniazdo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a device in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu urządzenie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not renamed: another program has put a symbolic link in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu dowiązanie symboliczne.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not renamed: another program has put not a file in its place.</source>
        <translation>Nie zmieniono nazwy %1: inny program umieścił w tym miejscu coś, co nie jest plikiem.</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <location filename="../../rename/handlers/file_selection.cpp" line="+63"/>
        <source>DELETE FILE?<byte value="xd"/>
%1</source>
        <translation>USUNĄĆ PLIK?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../../undo/undo.cpp" line="+143"/>
        <source>still running</source>
        <translation>nadal trwa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every file done</source>
        <translation>wszystkie pliki gotowe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed: %1</source>
        <translation>niepowodzenie: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add</source>
        <translation>dodanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add %1</source>
        <translation>dodanie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subtract</source>
        <translation>odjęcie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>subtract %1</source>
        <translation>odjęcie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change</source>
        <translation>zmiana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change %1</source>
        <translation>zmiana na %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>zmiana nazwy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rename %1</source>
        <translation>zmiana nazwy na %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>cofnięcie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>undo of #%1</source>
        <translation>cofnięcie #%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file</source>
        <translation>1 plik</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+552"/>
        <source>the journal holds no batch or rename</source>
        <translation>dziennik nie zawiera żadnej wsadowej zmiany nazw ani zmiany nazwy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-  %1  %2  %3  not written down, cannot be undone: %4</source>
        <translation>-  %1  %2  %3  nie zapisano w dzienniku, nie można cofnąć: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1  not trusted: %2</source>
        <translation>%1  nie można mu ufać: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  cannot be read: %2</source>
        <translation>%1  nie można odczytać: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1  %2  %3  %4  %5  %6  undone</source>
        <translation>#%1  %2  %3  %4  %5  %6  cofnięto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>#%1  %2  %3  %4  %5  %6</source>
        <translation>#%1  %2  %3  %4  %5  %6</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../../rename/handlers/journal_ending.cpp" line="+13"/>
        <source>This batch cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>Tej wsadowej zmiany nazw nie można cofnąć: ZOL nie ma katalogu domowego, w którym mógłby prowadzić dziennik (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>Tej zmiany nazwy nie można cofnąć: ZOL nie ma katalogu domowego, w którym mógłby prowadzić dziennik (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This batch cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Tej wsadowej zmiany nazw nie można cofnąć: ZOL nie może zapisać dziennika w %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Tej zmiany nazwy nie można cofnąć: ZOL nie może zapisać dziennika w %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../fs/file_identity.cpp" line="-27"/>
        <source>it is a folder, not a file</source>
        <translation>to katalog, a nie plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a FIFO, not a file</source>
        <translation>to kolejka FIFO, a nie plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a symbolic link, not a file</source>
        <translation>to dowiązanie symboliczne, a nie plik</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>it is not a file, not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <location filename="../../fs/journal_folder.cpp" line="+46"/>
        <source>the folder is a symbolic link, not a folder of its own</source>
        <translation>katalog jest dowiązaniem symbolicznym, a nie własnym katalogiem</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder belongs to another user</source>
        <translation>katalog należy do innego użytkownika</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in the folder</source>
        <translation>inni mogą zapisywać w tym katalogu</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in it</source>
        <translation>inni mogą w nim zapisywać</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file has another name too (a hard link)</source>
        <translation>plik ma też inną nazwę (dowiązanie twarde)</translation>
    </message>
    <message>
        <location filename="../../fs/journal_lock.cpp" line="+44"/>
        <source>the %1 in it is not a file</source>
        <translation>%1 w nim nie jest plikiem</translation>
    </message>
    <message>
        <location filename="../../fs/journal_reader.cpp" line="+42"/>
        <source>its number is out of the range of entries (up to %1)</source>
        <translation>jego numer wykracza poza zakres wpisów (do %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>it is larger than the %1 MB the journal keeps</source>
        <translation>jest większy niż %1 MB, które przechowuje dziennik</translation>
    </message>
    <message>
        <location filename="../../fs/journal_records.cpp" line="+192"/>
        <location line="+134"/>
        <source>it does not begin as a journal entry</source>
        <translation>nie zaczyna się jak wpis dziennika</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>line %1 comes after the entry&apos;s end</source>
        <translation>wiersz %1 występuje po końcu wpisu</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>line %1 gives no full path of a folder</source>
        <translation>wiersz %1 nie podaje pełnej ścieżki katalogu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1 names something other than a file of its folder</source>
        <translation>wiersz %1 wskazuje coś innego niż plik w swoim katalogu</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>line %1 is not a record this program writes</source>
        <translation>wiersz %1 nie jest rekordem, jaki zapisuje ten program</translation>
    </message>
    <message>
        <location filename="../../fs/journal_writer.cpp" line="+174"/>
        <source>an undo is running</source>
        <translation>trwa cofanie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no entry can be numbered after %1: move that file away</source>
        <translation>po %1 nie można już numerować wpisów: przenieś ten plik w inne miejsce</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>an entry of the journal may take at most %1 MB</source>
        <translation>wpis dziennika może zajmować najwyżej %1 MB</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <location filename="../../names/bare_name.cpp" line="+22"/>
        <source>A file name cannot contain &quot;/&quot;: it would move the file into another folder.</source>
        <translation>Nazwa pliku nie może zawierać &quot;/&quot;: przeniosłoby to plik do innego katalogu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A file name cannot contain the character NUL (U+0000).</source>
        <translation>Nazwa pliku nie może zawierać znaku NUL (U+0000).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A file cannot be named &quot;%1&quot;: that name stands for a folder.</source>
        <translation>Plik nie może nosić nazwy &quot;%1&quot;: ta nazwa oznacza katalog.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../platform/application_start.cpp" line="+76"/>
        <source>zol: needs a desktop session to open its window, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>zol: do otwarcia okna potrzebna jest sesja pulpitu, a nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zol: needs a desktop session to open its window, and no display answers at the DISPLAY or WAYLAND_DISPLAY set</source>
        <translation>zol: do otwarcia okna potrzebna jest sesja pulpitu, a pod ustawionym DISPLAY lub WAYLAND_DISPLAY nie odpowiada żaden ekran</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <location filename="../../platform/qt_host.cpp" line="+29"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>About ZOL</source>
        <translation>O programie ZOL</translation>
    </message>
</context>
<context>
    <name>SingleRename</name>
    <message>
        <location filename="../../rename/handlers/single_rename.cpp" line="+24"/>
        <source>WARN! the name is taken</source>
        <translation>UWAGA! Nazwa jest zajęta</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The new name %1 has no name before its extension, so the file would be hidden. Type a name, or turn &quot;Chek Extension&quot; off to give the file a name that begins with a dot.</source>
        <translation>Nowa nazwa %1 nie ma nic przed rozszerzeniem, więc plik byłby ukryty. Wpisz nazwę lub wyłącz &quot;Stałe rozszerzenie&quot;, aby nadać plikowi nazwę zaczynającą się od kropki.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rename file?</source>
        <translation>Zmienić nazwę pliku?</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 The file is now named %2.</source>
        <translation>%1 Plik ma teraz nazwę %2.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../names/failure.cpp" line="+22"/>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted system call</source>
        <translation>Przerwane wywołanie systemowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>Nie ma takiego urządzenia ani adresu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argument list too long</source>
        <translation>Lista argumentów za długa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad file descriptor</source>
        <translation>Błędny deskryptor pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>Zasoby chwilowo niedostępne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>Nie można przydzielić pamięci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad address</source>
        <translation>Błędny adres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block device required</source>
        <translation>Wymagane urządzenie blokowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasoby zajęte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>Błędne dowiązanie między urządzeniami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>Nie ma takiego urządzenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Nie jest katalogiem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Jest katalogiem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid argument</source>
        <translation>Zły argument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>Za dużo otwartych plików w systemie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inappropriate ioctl for device</source>
        <translation>Niewłaściwy ioctl dla urządzenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>Plik wykonywalny zajęty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Plik zbyt duży</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal seek</source>
        <translation>Błędne przesunięcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>System plików wyłącznie do odczytu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many links</source>
        <translation>Za dużo dowiązań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken pipe</source>
        <translation>Przerwany potok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numerical result out of range</source>
        <translation>Wynik liczbowy poza zakresem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource deadlock avoided</source>
        <translation>Uniknięto zakleszczenia zasobów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Za długa nazwa pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locks available</source>
        <translation>Brak dostępnych blokad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function not implemented</source>
        <translation>Nie zaimplementowana funkcja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory not empty</source>
        <translation>Katalog nie jest pusty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Za duże zagnieżdżenie dowiązań symbolicznych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data available</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer expired</source>
        <translation>Upłynął czas stopera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link has been severed</source>
        <translation>Połączenie zostało przerwane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error on send</source>
        <translation>Błąd komunikacji podczas wysyłania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol error</source>
        <translation>Błąd protokołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad message</source>
        <translation>Błędny komunikat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value too large for defined data type</source>
        <translation>Wartość za duża dla zdefiniowanego typu danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Błędny lub niepełny znak wielobajtowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object is remote</source>
        <translation>Zdalny obiekt jest obiektem podmontowanym przez NFS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported</source>
        <translation>Operacja nie obsługiwana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is down</source>
        <translation>Sieć jest wyłączona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is unreachable</source>
        <translation>Sieć jest niedostępna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network dropped connection on reset</source>
        <translation>Sieć przerwała połączenie po resecie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software caused connection abort</source>
        <translation>Oprogramowanie spowodowało przerwanie połączenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection reset by peer</source>
        <translation>Połączenie zerwane przez drugą stronę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No buffer space available</source>
        <translation>Brak miejsca w buforze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport endpoint is not connected</source>
        <translation>Drugi koniec nie jest połączony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot send after transport endpoint shutdown</source>
        <translation>Wysyłanie po zamknięciu gniazda jest niemożliwe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection timed out</source>
        <translation>Przekroczony czas oczekiwania na połączenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection refused</source>
        <translation>Połączenie odrzucone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host is down</source>
        <translation>Urządzenie jest wyłączone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No route to host</source>
        <translation>Brak trasy do hosta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stale file handle</source>
        <translation>Nieaktualny uchwyt pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structure needs cleaning</source>
        <translation>Struktura wymaga wyczyszczenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote I/O error</source>
        <translation>Błąd we/wy w odległym systemie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony limit dyskowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No medium found</source>
        <translation>Brak medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong medium type</source>
        <translation>Niewłaściwy typ medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation canceled</source>
        <translation>Operacja anulowana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required key not available</source>
        <translation>Wymagany klucz niedostępny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has expired</source>
        <translation>Klucz wygasł</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has been revoked</source>
        <translation>Klucz został unieważniony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key was rejected by service</source>
        <translation>Klucz został odrzucony przez usługę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory page has hardware error</source>
        <translation>Strona pamięci ma błąd sprzętowy</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <location filename="../../ui/program.cpp" line="+63"/>
        <source>... and %n more</source>
        <translation>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../undo/undo.cpp" line="-656"/>
        <source>journal entry %1 is passed over, as it cannot be trusted: %2</source>
        <translation>wpis dziennika %1 zostaje pominięty, ponieważ nie można mu ufać: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>journal entry %1 is passed over, as it cannot be read: %2</source>
        <translation>wpis dziennika %1 zostaje pominięty, ponieważ nie można go odczytać: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)</source>
        <translation>
            <numerusform>wpis dziennika %1 zostaje pominięty, ponieważ nie można go odczytać lub nie można mu ufać (zol --history podaje przyczynę)</numerusform>
            <numerusform>wpisy dziennika %1 zostają pominięte, ponieważ nie można ich odczytać lub nie można im ufać (zol --history podaje przyczyny)</numerusform>
            <numerusform>wpisy dziennika %1 zostają pominięte, ponieważ nie można ich odczytać lub nie można im ufać (zol --history podaje przyczyny)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>journal entries %1 are passed over, as they cannot be read (zol --history says why)</source>
        <translation>
            <numerusform>wpis dziennika %1 zostaje pominięty, ponieważ nie można go odczytać (zol --history podaje przyczynę)</numerusform>
            <numerusform>wpisy dziennika %1 zostają pominięte, ponieważ nie można ich odczytać (zol --history podaje przyczyny)</numerusform>
            <numerusform>wpisy dziennika %1 zostają pominięte, ponieważ nie można ich odczytać (zol --history podaje przyczyny)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its old name %1 is taken</source>
        <translation>jego stara nazwa %1 jest zajęta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file left as they were</source>
        <translation>1 plik pozostawiono bez zmian</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files left as they were</source>
        <translation>
            <numerusform>%n plik pozostawiono bez zmian</numerusform>
            <numerusform>%n pliki pozostawiono bez zmian</numerusform>
            <numerusform>%n plików pozostawiono bez zmian</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: every name is left as it is: the folder is gone</source>
        <translation>%1: wszystkie nazwy pozostają bez zmian: katalog już nie istnieje</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>its old name %1 is taken by a file that looks the same</source>
        <translation>jego stara nazwa %1 jest zajęta przez plik, który wygląda tak samo</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+35"/>
        <source>it is gone: renamed again or removed</source>
        <translation>już go nie ma: ponownie zmieniono mu nazwę lub go usunięto</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>another file has this name now</source>
        <translation>inny plik ma teraz tę nazwę</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>would rename %1 to %2</source>
        <translation>nazwa %1 zostałaby zmieniona na %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>would remove %1, a second name that a rename cut short left to the file %2</source>
        <translation>usunięto by %1, drugą nazwę, którą przerwana zmiana nazwy pozostawiła plikowi %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it and its old name %1 both hold a file, not proved to be one</source>
        <translation>zarówno pod tą nazwą, jak i pod starą nazwą %1 jest plik i nie dowiedziono, że to ten sam plik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>removed %1, a second name that a rename cut short left to the file %2</source>
        <translation>usunięto %1, drugą nazwę, którą przerwana zmiana nazwy pozostawiła plikowi %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is left as it is: an empty file, maybe the one that reserved the name when the renaming was cut short, but nothing written down proves it</source>
        <translation>%1 pozostaje bez zmian: to pusty plik, być może ten, który zarezerwował nazwę, gdy przerwano zmianę nazw, ale żaden zapis tego nie dowodzi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>would remove the empty file %1 that reserved a name</source>
        <translation>usunięto by pusty plik %1, który rezerwował nazwę</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>removed the empty file %1 that reserved a name</source>
        <translation>usunięto pusty plik %1, który rezerwował nazwę</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is left as it is: %2</source>
        <translation>%1 pozostaje bez zmian: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the journal cannot be written (%1): this undo goes on without it</source>
        <translation>nie można zapisać dziennika (%1): cofanie trwa dalej bez niego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the journal in %1 cannot be written (%2): this undo goes on without it</source>
        <translation>nie można zapisać dziennika w %1 (%2): cofanie trwa dalej bez niego</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The name is put back in %1.</source>
        <translation>W %1 przywrócono nazwę.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are put back in %1.</source>
        <translation>
            <numerusform>W %1 przywrócono %n nazwę.</numerusform>
            <numerusform>W %1 przywrócono wszystkie %n nazwy.</numerusform>
            <numerusform>W %1 przywrócono wszystkie nazwy: %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name is back in %1 already.</source>
        <translation>Nazwa w %1 jest już przywrócona.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are back in %1 already.</source>
        <translation>
            <numerusform>%n nazwa w %1 jest już przywrócona.</numerusform>
            <numerusform>Wszystkie %n nazwy w %1 są już przywrócone.</numerusform>
            <numerusform>Wszystkie nazwy w %1 (%n) są już przywrócone.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of 1 file would be put back in %2.</source>
        <translation>W %2 przywrócono by nazwy: %1 z 1 pliku.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of 1 file put back in %2.</source>
        <translation>W %2 przywrócono nazwy: %1 z 1 pliku.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 of %n files would be put back in %2.</source>
        <translation>
            <numerusform>W %2 przywrócono by nazwy: %1 z %n pliku.</numerusform>
            <numerusform>W %2 przywrócono by nazwy: %1 z %n plików.</numerusform>
            <numerusform>W %2 przywrócono by nazwy: %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2.</source>
        <translation>
            <numerusform>W %2 przywrócono nazwy: %1 z %n pliku.</numerusform>
            <numerusform>W %2 przywrócono nazwy: %1 z %n plików.</numerusform>
            <numerusform>W %2 przywrócono nazwy: %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %n files would be put back in %2</source>
        <translation>
            <numerusform>W %2 przywrócono by nazwy: %1 z %n pliku</numerusform>
            <numerusform>W %2 przywrócono by nazwy: %1 z %n plików</numerusform>
            <numerusform>W %2 przywrócono by nazwy: %1 z %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2</source>
        <translation>
            <numerusform>W %2 przywrócono nazwy: %1 z %n pliku</numerusform>
            <numerusform>W %2 przywrócono nazwy: %1 z %n plików</numerusform>
            <numerusform>W %2 przywrócono nazwy: %1 z %n plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the other had its old name already.</source>
        <translation>%1; drugi plik miał już swoją starą nazwę.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1; the other %n had their old names already.</source>
        <translation>
            <numerusform>%1; pozostały %n plik miał już swoją starą nazwę.</numerusform>
            <numerusform>%1; pozostałe %n pliki miały już swoje stare nazwy.</numerusform>
            <numerusform>%1; pozostałych %n plików miało już swoje stare nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the renaming in %1 is still running; undo it once it has ended</source>
        <translation>zmiana nazw w %1 nadal trwa; cofnij ją, gdy się zakończy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another undo is running; try again once it has ended</source>
        <translation>trwa inne cofanie; spróbuj ponownie, gdy się zakończy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a renaming is still writing the journal; undo once it has ended</source>
        <translation>zmiana nazw nadal zapisuje dziennik; cofnij ją, gdy się zakończy</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the journal cannot be read: %1</source>
        <translation>nie można odczytać dziennika: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the journal in %1 cannot be read: %2</source>
        <translation>nie można odczytać dziennika w %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the renaming in %1 at %2 could not be written down (%3) and cannot be undone</source>
        <translation>zmiany nazw w %1 z %2 nie udało się zapisać w dzienniku (%3) i nie można jej cofnąć</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is nothing else to undo</source>
        <translation>nie ma już nic więcej do cofnięcia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the entry before it is #%1, %2 in %3 at %4; to take it back, name its folder: zol --undo %3</source>
        <translation>poprzedni wpis to #%1, %2 w %3 z %4; aby go cofnąć, podaj jego katalog: zol --undo %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>there is nothing to undo in %1</source>
        <translation>w %1 nie ma nic do cofnięcia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is nothing to undo</source>
        <translation>nie ma nic do cofnięcia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <comment>a folder, and why it cannot be looked at</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <location filename="../../fs/volume_ways.cpp" line="+69"/>
        <source>type unknown</source>
        <translation>typ nieznany</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not renamed: the volume (%1) offers no rename that is sure not to replace a file.</source>
        <translation>Nie zmieniono nazwy: wolumin (%1) nie oferuje zmiany nazwy, która na pewno nie zastąpi pliku.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1. The file now has both names: %2 and %3.</source>
        <translation>%1. Plik ma teraz obie nazwy: %2 i %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not renamed: the volume (%1) answered &quot;%2&quot; to a hard link, so no rename on it is sure not to replace a file.</source>
        <translation>Nie zmieniono nazwy: wolumin (%1) odpowiedział &quot;%2&quot; na dowiązanie twarde, więc żadna zmiana nazwy na nim nie daje pewności, że nie zastąpi pliku.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The volume does not allow the name &quot;%1&quot;.</source>
        <translation>Wolumin nie dopuszcza nazwy &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The volume does not allow the name &quot;%1&quot;: it holds names of ASCII characters only.</source>
        <translation>Wolumin nie dopuszcza nazwy &quot;%1&quot;: przyjmuje tylko nazwy ze znaków ASCII.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume does not allow the name &quot;%1&quot;: it is longer than the %2 characters a name there may have.</source>
        <translation>Wolumin nie dopuszcza nazwy &quot;%1&quot;: jest za długa (największa dopuszczalna tam liczba znaków w nazwie: %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder is full: the volume has no room for another name in it.</source>
        <translation>Katalog jest pełny: wolumin nie ma w nim miejsca na kolejną nazwę.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1. An empty file is left at %2.</source>
        <translation>%1. Pozostał pusty plik %2.</translation>
    </message>
</context>
<context>
    <name>frmZOL</name>
    <message>
        <location filename="../../ui/create_controls.cpp" line="+108"/>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Przedrostek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name</source>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show S&amp;HR</source>
        <translation>Pokaż &amp;ukryte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show system, hidden, read-only files</source>
        <translation>Pokaż pliki systemowe, ukryte i tylko do odczytu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;fresh</source>
        <translation>O&amp;dśwież</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Rename</source>
        <translation>Zmiana nazwy pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conf&amp;irm</source>
        <translation>P&amp;ytaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chek &amp;Extension</source>
        <translation>Stałe &amp;rozszerzenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep old ext. to renamed files</source>
        <translation>Zachowaj stare rozszerzenie w plikach o zmienionej nazwie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Content</source>
        <translation>&amp;Pokaż zawartość</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Re&amp;name</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old name</source>
        <translation>Stara nazwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New full name</source>
        <translation>Nowa pełna nazwa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WARN</source>
        <translation>UWAGA</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Multiple Rename</source>
        <translation>Zmiana nazw wielu plików</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;ubtract</source>
        <translation>&amp;Minus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>P&amp;lus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go!</source>
        <translation>&amp;Wykonaj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digits:</source>
        <translation>Cyfry:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files:</source>
        <translation>Pliki:</translation>
    </message>
    <message>
        <location filename="../../ui/frmzol.cpp" line="+82"/>
        <source>ZOL is already running!</source>
        <translation>ZOL już działa!</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>ZOL - Tramblet</source>
        <translation>ZOL - Tramblet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright 2026, zol@example.org</source>
        <translation>Copyright 2026, zol@example.org</translation>
    </message>
</context>
<context>
    <name>zol::WarningLabel</name>
    <message>
        <location filename="../../controls/warning_label.cpp" line="+56"/>
        <source>WARN!</source>
        <translation>UWAGA!</translation>
    </message>
</context>
</TS>
