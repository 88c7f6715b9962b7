<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchRename</name>
    <message>
        <location filename="../../rename/handlers/batch_rename.cpp" line="+25"/>
        <source>Cant change filenames in Windows folder!</source>
        <translation>Im Windows-Ordner können keine Dateinamen geändert werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cant change filenames in Windows System folder!</source>
        <translation>Im Windows-Systemordner können keine Dateinamen geändert werden!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No files or Data missing!</source>
        <translation>Keine Dateien vorhanden oder Angaben fehlen!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>=== ADD ===<byte value="xd"/>
Add to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== HINZUFÜGEN ===<byte value="xd"/>
Allen Namen in %1<byte value="xd"/>
das Präfix »%2« voranstellen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>=== CHANGE ===<byte value="xd"/>
Change all names in %1<byte value="xd"/>
to »%2« + counter?<byte value="xd"/>
Digits: %3</source>
        <translation>=== ÄNDERN ===<byte value="xd"/>
Alle Namen in %1<byte value="xd"/>
in »%2« + Zähler ändern?<byte value="xd"/>
Stellen: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>=== SUBTRACT ===<byte value="xd"/>
Subtract to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== ENTFERNEN ===<byte value="xd"/>
Aus allen Namen in %1<byte value="xd"/>
das Präfix »%2« entfernen?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../ui/command_line.cpp" line="+46"/>
        <source>Renames the files of one folder.</source>
        <translation>Benennt die Dateien eines Ordners um.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a folder, open the home folder instead of the program&apos;s own.</source>
        <translation>Ohne Ordnerangabe den persönlichen Ordner statt des Programmordners öffnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the names of the last batch or rename not yet undone (the last made in the folder, when one is named), and open no window.</source>
        <translation>Die Namen der letzten noch nicht rückgängig gemachten Massenumbenennung oder Umbenennung wiederherstellen (der letzten in dem Ordner, wenn einer angegeben ist), ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List the batches and renames that can be undone, and open no window.</source>
        <translation>Die Massenumbenennungen und Umbenennungen auflisten, die sich rückgängig machen lassen, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --undo: say what it would do, and change nothing.</source>
        <translation>Mit --undo: Anzeigen, was geschehen würde, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder to open, or to undo in.</source>
        <translation>Der zu öffnende Ordner oder der Ordner, in dem rückgängig gemacht werden soll.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[folder]</source>
        <comment>the argument in the help&apos;s usage line</comment>
        <translation>[Ordner]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Only one folder can be opened.</source>
        <translation>Es kann nur ein Ordner geöffnet werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--undo and --history go one at a time.</source>
        <translation>--undo und --history können nur einzeln verwendet werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--dry-run goes with --undo.</source>
        <translation>--dry-run ist nur zusammen mit --undo möglich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--history takes no folder.</source>
        <translation>--history nimmt keinen Ordner an.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../fs/file_identity.cpp" line="+149"/>
        <source>%1 is not renamed: another program has put a file in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle eine Datei abgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a folder in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle einen Ordner abgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a FIFO in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle eine FIFO abgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a socket in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle einen Socket abgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a device in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle ein Gerät abgelegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not renamed: another program has put a symbolic link in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle einen symbolischen Link abgelegt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not renamed: another program has put not a file in its place.</source>
        <translation>%1 wird nicht umbenannt: Ein anderes Programm hat an dieser Stelle etwas anderes als eine Datei abgelegt.</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <location filename="../../rename/handlers/file_selection.cpp" line="+63"/>
        <source>DELETE FILE?<byte value="xd"/>
%1</source>
        <translation>DATEI LÖSCHEN?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../../undo/undo.cpp" line="+143"/>
        <source>still running</source>
        <translation>läuft noch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every file done</source>
        <translation>alle Dateien erledigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subtract</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>subtract %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change %1</source>
        <translation>ändern in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rename %1</source>
        <translation>umbenennen in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>rückgängig machen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>undo of #%1</source>
        <translation>#%1 rückgängig machen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+552"/>
        <source>the journal holds no batch or rename</source>
        <translation>das Journal enthält keine Massenumbenennung und keine Umbenennung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-  %1  %2  %3  not written down, cannot be undone: %4</source>
        <translation>-  %1  %2  %3  nicht aufgezeichnet, kann nicht rückgängig gemacht werden: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1  not trusted: %2</source>
        <translation>%1  nicht vertrauenswürdig: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  cannot be read: %2</source>
        <translation>%1  nicht lesbar: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1  %2  %3  %4  %5  %6  undone</source>
        <translation>#%1  %2  %3  %4  %5  %6  rückgängig gemacht</translation>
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
        <translation>Diese Massenumbenennung kann nicht rückgängig gemacht werden: ZOL hat keinen persönlichen Ordner, in dem es sein Journal führen kann (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>Diese Umbenennung kann nicht rückgängig gemacht werden: ZOL hat keinen persönlichen Ordner, in dem es sein Journal führen kann (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This batch cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Diese Massenumbenennung kann nicht rückgängig gemacht werden: ZOL kann sein Journal nicht in %1 schreiben (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Diese Umbenennung kann nicht rückgängig gemacht werden: ZOL kann sein Journal nicht in %1 schreiben (%2).</translation>
    </message>
    <message>
        <location filename="../../fs/file_identity.cpp" line="-27"/>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a FIFO, not a file</source>
        <translation>es ist eine FIFO, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a symbolic link, not a file</source>
        <translation>es ist ein symbolischer Link, keine Datei</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>it is not a file, not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <location filename="../../fs/journal_folder.cpp" line="+46"/>
        <source>the folder is a symbolic link, not a folder of its own</source>
        <translation>der Ordner ist ein symbolischer Link, kein eigener Ordner</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder belongs to another user</source>
        <translation>der Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in the folder</source>
        <translation>andere dürfen in den Ordner schreiben</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>it belongs to another user</source>
        <translation>die Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in it</source>
        <translation>andere dürfen in die Datei schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file has another name too (a hard link)</source>
        <translation>die Datei hat noch einen weiteren Namen (einen harten Link)</translation>
    </message>
    <message>
        <location filename="../../fs/journal_lock.cpp" line="+44"/>
        <source>the %1 in it is not a file</source>
        <translation>%1 darin ist keine Datei</translation>
    </message>
    <message>
        <location filename="../../fs/journal_reader.cpp" line="+42"/>
        <source>its number is out of the range of entries (up to %1)</source>
        <translation>die Nummer liegt außerhalb des Bereichs der Einträge (bis %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>it is larger than the %1 MB the journal keeps</source>
        <translation>die Datei ist größer als die %1 MB, die das Journal aufbewahrt</translation>
    </message>
    <message>
        <location filename="../../fs/journal_records.cpp" line="+192"/>
        <location line="+134"/>
        <source>it does not begin as a journal entry</source>
        <translation>die Datei beginnt nicht wie ein Journaleintrag</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>line %1 comes after the entry&apos;s end</source>
        <translation>Zeile %1 steht nach dem Ende des Eintrags</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>line %1 gives no full path of a folder</source>
        <translation>Zeile %1 nennt keinen vollständigen Pfad eines Ordners</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1 names something other than a file of its folder</source>
        <translation>Zeile %1 nennt etwas anderes als eine Datei ihres Ordners</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>line %1 is not a record this program writes</source>
        <translation>Zeile %1 ist kein Datensatz, wie ihn dieses Programm schreibt</translation>
    </message>
    <message>
        <location filename="../../fs/journal_writer.cpp" line="+174"/>
        <source>an undo is running</source>
        <translation>gerade wird etwas rückgängig gemacht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no entry can be numbered after %1: move that file away</source>
        <translation>nach %1 kann kein Eintrag mehr nummeriert werden: Verschieben Sie diese Datei an einen anderen Ort</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>an entry of the journal may take at most %1 MB</source>
        <translation>ein Eintrag des Journals darf höchstens %1 MB groß sein</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <location filename="../../names/bare_name.cpp" line="+22"/>
        <source>A file name cannot contain &quot;/&quot;: it would move the file into another folder.</source>
        <translation>Ein Dateiname darf kein &quot;/&quot; enthalten: Die Datei würde sonst in einen anderen Ordner verschoben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A file name cannot contain the character NUL (U+0000).</source>
        <translation>Ein Dateiname darf das Zeichen NUL (U+0000) nicht enthalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A file cannot be named &quot;%1&quot;: that name stands for a folder.</source>
        <translation>Eine Datei kann nicht &quot;%1&quot; heißen: Dieser Name steht für einen Ordner.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../platform/application_start.cpp" line="+76"/>
        <source>zol: needs a desktop session to open its window, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>zol: Zum Öffnen des Fensters ist eine Desktop-Sitzung nötig, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zol: needs a desktop session to open its window, and no display answers at the DISPLAY or WAYLAND_DISPLAY set</source>
        <translation>zol: Zum Öffnen des Fensters ist eine Desktop-Sitzung nötig, aber unter dem gesetzten DISPLAY oder WAYLAND_DISPLAY antwortet keine Anzeige</translation>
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
        <translation>Über ZOL</translation>
    </message>
</context>
<context>
    <name>SingleRename</name>
    <message>
        <location filename="../../rename/handlers/single_rename.cpp" line="+24"/>
        <source>WARN! the name is taken</source>
        <translation>ACHTUNG! Der Name ist schon vergeben</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The new name %1 has no name before its extension, so the file would be hidden. Type a name, or turn &quot;Chek Extension&quot; off to give the file a name that begins with a dot.</source>
        <translation>Der neue Name %1 hat vor der Endung keinen Namen, daher wäre die Datei versteckt. Geben Sie einen Namen ein, oder schalten Sie &quot;Endung behalten&quot; aus, um der Datei einen Namen zu geben, der mit einem Punkt beginnt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rename file?</source>
        <translation>Datei umbenennen?</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 The file is now named %2.</source>
        <translation>%1 Die Datei heißt jetzt %2.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../names/failure.cpp" line="+22"/>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted system call</source>
        <translation>Unterbrechung während des Betriebssystemaufrufs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>Kein passendes Gerät bzw. keine passende Adresse gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argument list too long</source>
        <translation>Die Argumentliste ist zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad file descriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zur Zeit nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>Nicht genügend Hauptspeicher verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad address</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block device required</source>
        <translation>Es ist ein Block-Device notwendig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>Ungültiger Link über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>Kein passendes Gerät gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid argument</source>
        <translation>Das Argument ist ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inappropriate ioctl for device</source>
        <translation>Unpassender IOCTL (I/O-Control) für das Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>Das Programm kann nicht ausgeführt oder verändert werden (busy)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal seek</source>
        <translation>Nicht erlaubter Seek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many links</source>
        <translation>Zu viele Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken pipe</source>
        <translation>Datenübergabe unterbrochen (broken pipe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numerical result out of range</source>
        <translation>Das numerische Ergebnis ist außerhalb des gültigen Bereiches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource deadlock avoided</source>
        <translation>Verklemmung beim Zugriff auf eine Ressource vermieden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locks available</source>
        <translation>Keine Sperren verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function not implemented</source>
        <translation>Die angeforderte Funktion ist nicht implementiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory not empty</source>
        <translation>Das Verzeichnis ist nicht leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen aus symbolischen Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data available</source>
        <translation>Keine Daten verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer expired</source>
        <translation>Der virtuelle Zeitnehmer ist abgelaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link has been severed</source>
        <translation>Der Link wurde beschädigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error on send</source>
        <translation>Kommunikationsfehler beim Senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol error</source>
        <translation>Protokollfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad message</source>
        <translation>Ungültige Nachricht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value too large for defined data type</source>
        <translation>Der Wert ist zu groß für den definierten Datentyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Ungültiges oder unvollständiges Multi-Byte- oder Wide-Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object is remote</source>
        <translation>Das Objekt ist remote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported</source>
        <translation>Die Operation wird nicht unterstützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is down</source>
        <translation>Das Netzwerk ist nicht aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is unreachable</source>
        <translation>Das Netzwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network dropped connection on reset</source>
        <translation>Das Netzwerk hat die Verbindung nach einem Reset verloren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software caused connection abort</source>
        <translation>Das Programm verursachte den Abbruch der Verbindung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection reset by peer</source>
        <translation>Die Verbindung wurde vom Kommunikationspartner zurückgesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No buffer space available</source>
        <translation>Kein Hauptspeicher für den Puffer verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport endpoint is not connected</source>
        <translation>Der Socket ist nicht verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot send after transport endpoint shutdown</source>
        <translation>Ein Senden nach dem Beenden des Sockets ist nicht möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection timed out</source>
        <translation>Die Wartezeit für die Verbindung ist abgelaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection refused</source>
        <translation>Verbindungsaufbau abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host is down</source>
        <translation>Der Rechner ist nicht aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No route to host</source>
        <translation>Keine Route zum Zielrechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stale file handle</source>
        <translation>Veraltete Dateizugriffsnummer (file handle)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structure needs cleaning</source>
        <translation>Die Struktur muss bereinigt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote I/O error</source>
        <translation>Ein-/Ausgabefehler der Gegenstelle (remote)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz (Quota) ist überschritten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No medium found</source>
        <translation>Kein Medium gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong medium type</source>
        <translation>Falscher Medien-Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation canceled</source>
        <translation>Die Operation wird abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required key not available</source>
        <translation>Der notwendige Schlüssel ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has expired</source>
        <translation>Der Schlüssel ist nicht mehr gültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has been revoked</source>
        <translation>Der Schlüssel wurde widerrufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key was rejected by service</source>
        <translation>Der SChlüssel wurde von Dienst zurückgewiesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory page has hardware error</source>
        <translation>Memory-Seite hat einen Hardware-Fehler</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <location filename="../../ui/program.cpp" line="+63"/>
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weiterer</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../undo/undo.cpp" line="-656"/>
        <source>journal entry %1 is passed over, as it cannot be trusted: %2</source>
        <translation>Journaleintrag %1 wird übergangen, da er nicht vertrauenswürdig ist: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>journal entry %1 is passed over, as it cannot be read: %2</source>
        <translation>Journaleintrag %1 wird übergangen, da er nicht gelesen werden kann: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)</source>
        <translation>
            <numerusform>Journaleintrag %1 wird übergangen, da er nicht gelesen werden kann oder nicht vertrauenswürdig ist (zol --history nennt den Grund)</numerusform>
            <numerusform>Journaleinträge %1 werden übergangen, da sie nicht gelesen werden können oder nicht vertrauenswürdig sind (zol --history nennt die Gründe)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>journal entries %1 are passed over, as they cannot be read (zol --history says why)</source>
        <translation>
            <numerusform>Journaleintrag %1 wird übergangen, da er nicht gelesen werden kann (zol --history nennt den Grund)</numerusform>
            <numerusform>Journaleinträge %1 werden übergangen, da sie nicht gelesen werden können (zol --history nennt die Gründe)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its old name %1 is taken</source>
        <translation>ihr alter Name %1 ist vergeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file left as they were</source>
        <translation>1 Datei unverändert gelassen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files left as they were</source>
        <translation>
            <numerusform>%n Datei unverändert gelassen</numerusform>
            <numerusform>%n Dateien unverändert gelassen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: every name is left as it is: the folder is gone</source>
        <translation>%1: Alle Namen bleiben, wie sie sind: Der Ordner ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>its old name %1 is taken by a file that looks the same</source>
        <translation>ihr alter Name %1 ist von einer Datei belegt, die genauso aussieht</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+35"/>
        <source>it is gone: renamed again or removed</source>
        <translation>sie ist nicht mehr vorhanden: erneut umbenannt oder entfernt</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>another file has this name now</source>
        <translation>eine andere Datei trägt jetzt diesen Namen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>would rename %1 to %2</source>
        <translation>würde %1 in %2 umbenennen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>would remove %1, a second name that a rename cut short left to the file %2</source>
        <translation>würde %1 entfernen, einen zweiten Namen, den eine abgebrochene Umbenennung der Datei %2 hinterlassen hat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it and its old name %1 both hold a file, not proved to be one</source>
        <translation>unter diesem Namen und unter ihrem alten Namen %1 liegt je eine Datei, und es ist nicht erwiesen, dass es dieselbe ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>removed %1, a second name that a rename cut short left to the file %2</source>
        <translation>%1 entfernt, einen zweiten Namen, den eine abgebrochene Umbenennung der Datei %2 hinterlassen hat</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is left as it is: an empty file, maybe the one that reserved the name when the renaming was cut short, but nothing written down proves it</source>
        <translation>%1 bleibt unverändert: eine leere Datei, vielleicht die, die beim Abbruch der Umbenennung den Namen reserviert hat, doch nichts Aufgezeichnetes belegt das</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>would remove the empty file %1 that reserved a name</source>
        <translation>würde die leere Datei %1 entfernen, die einen Namen reserviert hat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>removed the empty file %1 that reserved a name</source>
        <translation>leere Datei %1 entfernt, die einen Namen reserviert hat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is left as it is: %2</source>
        <translation>%1 bleibt unverändert: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the journal cannot be written (%1): this undo goes on without it</source>
        <translation>das Journal kann nicht geschrieben werden (%1): Das Rückgängigmachen läuft ohne Journal weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the journal in %1 cannot be written (%2): this undo goes on without it</source>
        <translation>das Journal in %1 kann nicht geschrieben werden (%2): Das Rückgängigmachen läuft ohne Journal weiter</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The name is put back in %1.</source>
        <translation>Der Name in %1 ist wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are put back in %1.</source>
        <translation>
            <numerusform>%n Name in %1 ist wiederhergestellt.</numerusform>
            <numerusform>Alle %n Namen in %1 sind wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name is back in %1 already.</source>
        <translation>Der Name in %1 ist bereits wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are back in %1 already.</source>
        <translation>
            <numerusform>%n Name in %1 ist bereits wiederhergestellt.</numerusform>
            <numerusform>Alle %n Namen in %1 sind bereits wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of 1 file would be put back in %2.</source>
        <translation>Würde in %2 %1 von 1 Datei zurückbenennen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of 1 file put back in %2.</source>
        <translation>In %2 %1 von 1 Datei zurückbenannt.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 of %n files would be put back in %2.</source>
        <translation>
            <numerusform>Würde in %2 %1 von %n Datei zurückbenennen.</numerusform>
            <numerusform>Würde in %2 %1 von %n Dateien zurückbenennen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2.</source>
        <translation>
            <numerusform>In %2 %1 von %n Datei zurückbenannt.</numerusform>
            <numerusform>In %2 %1 von %n Dateien zurückbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %n files would be put back in %2</source>
        <translation>
            <numerusform>Würde in %2 %1 von %n Datei zurückbenennen</numerusform>
            <numerusform>Würde in %2 %1 von %n Dateien zurückbenennen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2</source>
        <translation>
            <numerusform>In %2 %1 von %n Datei zurückbenannt</numerusform>
            <numerusform>In %2 %1 von %n Dateien zurückbenannt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the other had its old name already.</source>
        <translation>%1; die andere Datei hatte ihren alten Namen bereits.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1; the other %n had their old names already.</source>
        <translation>
            <numerusform>%1; die übrige %n Datei hatte ihren alten Namen bereits.</numerusform>
            <numerusform>%1; die übrigen %n Dateien hatten ihre alten Namen bereits.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the renaming in %1 is still running; undo it once it has ended</source>
        <translation>die Umbenennung in %1 läuft noch; machen Sie sie rückgängig, sobald sie beendet ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another undo is running; try again once it has ended</source>
        <translation>gerade wird schon etwas rückgängig gemacht; versuchen Sie es erneut, sobald das beendet ist</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a renaming is still writing the journal; undo once it has ended</source>
        <translation>eine Umbenennung schreibt noch in das Journal; machen Sie sie rückgängig, sobald sie beendet ist</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the journal cannot be read: %1</source>
        <translation>das Journal kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the journal in %1 cannot be read: %2</source>
        <translation>das Journal in %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the renaming in %1 at %2 could not be written down (%3) and cannot be undone</source>
        <translation>die Umbenennung in %1 vom %2 konnte nicht aufgezeichnet werden (%3) und kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is nothing else to undo</source>
        <translation>es gibt nichts weiter rückgängig zu machen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the entry before it is #%1, %2 in %3 at %4; to take it back, name its folder: zol --undo %3</source>
        <translation>der Eintrag davor ist #%1, %2 in %3 vom %4; um ihn rückgängig zu machen, geben Sie seinen Ordner an: zol --undo %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>there is nothing to undo in %1</source>
        <translation>in %1 gibt es nichts rückgängig zu machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is nothing to undo</source>
        <translation>es gibt nichts rückgängig zu machen</translation>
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
        <translation>Typ unbekannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not renamed: the volume (%1) offers no rename that is sure not to replace a file.</source>
        <translation>Nicht umbenannt: Der Datenträger (%1) bietet keine Umbenennung, die sicher ausschließt, dass eine Datei ersetzt wird.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1. The file now has both names: %2 and %3.</source>
        <translation>%1. Die Datei hat jetzt beide Namen: %2 und %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not renamed: the volume (%1) answered &quot;%2&quot; to a hard link, so no rename on it is sure not to replace a file.</source>
        <translation>Nicht umbenannt: Der Datenträger (%1) hat auf einen harten Link mit &quot;%2&quot; geantwortet, daher schließt dort keine Umbenennung sicher aus, dass eine Datei ersetzt wird.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The volume does not allow the name &quot;%1&quot;.</source>
        <translation>Der Datenträger erlaubt den Namen &quot;%1&quot; nicht.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The volume does not allow the name &quot;%1&quot;: it holds names of ASCII characters only.</source>
        <translation>Der Datenträger erlaubt den Namen &quot;%1&quot; nicht: Er nimmt nur Namen aus ASCII-Zeichen auf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume does not allow the name &quot;%1&quot;: it is longer than the %2 characters a name there may have.</source>
        <translation>Der Datenträger erlaubt den Namen &quot;%1&quot; nicht: Er ist länger als die %2 Zeichen, die ein Name dort haben darf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder is full: the volume has no room for another name in it.</source>
        <translation>Der Ordner ist voll: Der Datenträger hat darin keinen Platz für einen weiteren Namen.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1. An empty file is left at %2.</source>
        <translation>%1. Unter %2 bleibt eine leere Datei zurück.</translation>
    </message>
</context>
<context>
    <name>frmZOL</name>
    <message>
        <location filename="../../ui/create_controls.cpp" line="+108"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show S&amp;HR</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show system, hidden, read-only files</source>
        <translation>System-, versteckte und schreibgeschützte Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;fresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out</source>
        <translation>Übe&amp;r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Rename</source>
        <translation>Einzeln umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conf&amp;irm</source>
        <translation>Fra&amp;gen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chek &amp;Extension</source>
        <translation>&amp;Endung behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep old ext. to renamed files</source>
        <translation>Alte Dateiendung bei umbenannten Dateien beibehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Content</source>
        <translation>&amp;Inhalt zeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New full name</source>
        <translation>Neuer voller Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WARN</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Multiple Rename</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;ubtract</source>
        <translation>&amp;Minus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>Plu&amp;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go!</source>
        <translation>L&amp;os!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digits:</source>
        <translation>Stell.:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files:</source>
        <translation>Anz.:</translation>
    </message>
    <message>
        <location filename="../../ui/frmzol.cpp" line="+82"/>
        <source>ZOL is already running!</source>
        <translation>ZOL läuft bereits!</translation>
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
        <translation>ACHTUNG!</translation>
    </message>
</context>
</TS>
