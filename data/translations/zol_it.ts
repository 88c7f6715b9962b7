<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BatchRename</name>
    <message>
        <location filename="../../rename/handlers/batch_rename.cpp" line="+25"/>
        <source>Cant change filenames in Windows folder!</source>
        <translation>Impossibile cambiare i nomi dei file nella cartella di Windows!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cant change filenames in Windows System folder!</source>
        <translation>Impossibile cambiare i nomi dei file nella cartella di sistema di Windows!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No files or Data missing!</source>
        <translation>Nessun file o dati mancanti!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>=== ADD ===<byte value="xd"/>
Add to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== AGGIUNGI ===<byte value="xd"/>
Aggiungere a tutti i nomi in %1<byte value="xd"/>
il prefisso «%2»?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>=== CHANGE ===<byte value="xd"/>
Change all names in %1<byte value="xd"/>
to »%2« + counter?<byte value="xd"/>
Digits: %3</source>
        <translation>=== NUMERA ===<byte value="xd"/>
Sostituire tutti i nomi in %1<byte value="xd"/>
con «%2» + contatore?<byte value="xd"/>
Cifre: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>=== SUBTRACT ===<byte value="xd"/>
Subtract to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== RIMUOVI ===<byte value="xd"/>
Rimuovere da tutti i nomi in %1<byte value="xd"/>
il prefisso «%2»?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../ui/command_line.cpp" line="+46"/>
        <source>Renames the files of one folder.</source>
        <translation>Rinomina i file di una cartella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a folder, open the home folder instead of the program&apos;s own.</source>
        <translation>Se non è indicata una cartella, apre la cartella home invece di quella del programma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the names of the last batch or rename not yet undone (the last made in the folder, when one is named), and open no window.</source>
        <translation>Ripristina i nomi dell&apos;ultima rinomina, multipla o singola, non ancora annullata (l&apos;ultima fatta nella cartella, se ne è indicata una), senza aprire finestre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List the batches and renames that can be undone, and open no window.</source>
        <translation>Elenca le rinomine, multiple o singole, che si possono annullare, senza aprire finestre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --undo: say what it would do, and change nothing.</source>
        <translation>Con --undo: dice cosa farebbe, senza cambiare nulla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder to open, or to undo in.</source>
        <translation>La cartella da aprire, o in cui annullare.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[folder]</source>
        <comment>the argument in the help&apos;s usage line</comment>
        <translation>[cartella]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Only one folder can be opened.</source>
        <translation>Si può aprire una sola cartella.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--undo and --history go one at a time.</source>
        <translation>--undo e --history non si possono usare insieme.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--dry-run goes with --undo.</source>
        <translation>--dry-run si usa con --undo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--history takes no folder.</source>
        <translation>--history non accetta una cartella.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>Impossibile aprire la cartella %1: %2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../fs/file_identity.cpp" line="+149"/>
        <source>%1 is not renamed: another program has put a file in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo un file al suo posto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a folder in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo una cartella al suo posto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a FIFO in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo una FIFO al suo posto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a socket in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo un socket al suo posto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a device in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo un dispositivo al suo posto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not renamed: another program has put a symbolic link in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo un collegamento simbolico al suo posto.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not renamed: another program has put not a file in its place.</source>
        <translation>%1 non è stato rinominato: un altro programma ha messo qualcosa che non è un file al suo posto.</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <location filename="../../rename/handlers/file_selection.cpp" line="+63"/>
        <source>DELETE FILE?<byte value="xd"/>
%1</source>
        <translation>ELIMINARE IL FILE?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../../undo/undo.cpp" line="+143"/>
        <source>still running</source>
        <translation>ancora in corso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>interrotta a metà</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every file done</source>
        <translation>tutti i file elaborati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>fermata dall&apos;utente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed: %1</source>
        <translation>non riuscita: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add</source>
        <translation>aggiunta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add %1</source>
        <translation>aggiunta %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subtract</source>
        <translation>rimozione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>subtract %1</source>
        <translation>rimozione %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change</source>
        <translation>numerazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change %1</source>
        <translation>numerazione %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>rinomina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rename %1</source>
        <translation>rinomina %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>annullamento</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>undo of #%1</source>
        <translation>annullamento di #%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+552"/>
        <source>the journal holds no batch or rename</source>
        <translation>il registro non contiene alcuna rinomina, multipla o singola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-  %1  %2  %3  not written down, cannot be undone: %4</source>
        <translation>-  %1  %2  %3  non registrata, impossibile da annullare: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1  not trusted: %2</source>
        <translation>%1  non affidabile: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  cannot be read: %2</source>
        <translation>%1  illeggibile: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1  %2  %3  %4  %5  %6  undone</source>
        <translation>#%1  %2  %3  %4  %5  %6  annullata</translation>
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
        <translation>Questa rinomina multipla non può essere annullata: ZOL non ha una cartella home in cui tenere il suo registro (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>Questa rinomina non può essere annullata: ZOL non ha una cartella home in cui tenere il suo registro (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This batch cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Questa rinomina multipla non può essere annullata: ZOL non può scrivere il suo registro in %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Questa rinomina non può essere annullata: ZOL non può scrivere il suo registro in %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../fs/file_identity.cpp" line="-27"/>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a FIFO, not a file</source>
        <translation>è una FIFO, non un file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a symbolic link, not a file</source>
        <translation>è un collegamento simbolico, non un file</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>it is not a file, not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <location filename="../../fs/journal_folder.cpp" line="+46"/>
        <source>the folder is a symbolic link, not a folder of its own</source>
        <translation>la cartella è un collegamento simbolico, non una cartella vera e propria</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder belongs to another user</source>
        <translation>la cartella appartiene a un altro utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in the folder</source>
        <translation>altri utenti possono scrivere nella cartella</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in it</source>
        <translation>altri utenti possono scriverci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file has another name too (a hard link)</source>
        <translation>il file ha anche un altro nome (un collegamento fisico)</translation>
    </message>
    <message>
        <location filename="../../fs/journal_lock.cpp" line="+44"/>
        <source>the %1 in it is not a file</source>
        <translation>l&apos;elemento %1 al suo interno non è un file</translation>
    </message>
    <message>
        <location filename="../../fs/journal_reader.cpp" line="+42"/>
        <source>its number is out of the range of entries (up to %1)</source>
        <translation>il suo numero è fuori dall&apos;intervallo delle voci (fino a %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>it is larger than the %1 MB the journal keeps</source>
        <translation>supera i %1 MB che il registro conserva</translation>
    </message>
    <message>
        <location filename="../../fs/journal_records.cpp" line="+192"/>
        <location line="+134"/>
        <source>it does not begin as a journal entry</source>
        <translation>non inizia come una voce del registro</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>line %1 comes after the entry&apos;s end</source>
        <translation>la riga %1 viene dopo la fine della voce</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>line %1 gives no full path of a folder</source>
        <translation>la riga %1 non indica il percorso completo di una cartella</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1 names something other than a file of its folder</source>
        <translation>la riga %1 indica qualcosa che non è un file della sua cartella</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>line %1 is not a record this program writes</source>
        <translation>la riga %1 non è un record scritto da questo programma</translation>
    </message>
    <message>
        <location filename="../../fs/journal_writer.cpp" line="+174"/>
        <source>an undo is running</source>
        <translation>è in corso un annullamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no entry can be numbered after %1: move that file away</source>
        <translation>nessuna voce può essere numerata dopo %1: sposta altrove quel file</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>an entry of the journal may take at most %1 MB</source>
        <translation>una voce del registro può occupare al massimo %1 MB</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <location filename="../../names/bare_name.cpp" line="+22"/>
        <source>A file name cannot contain &quot;/&quot;: it would move the file into another folder.</source>
        <translation>Un nome di file non può contenere &quot;/&quot;: sposterebbe il file in un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A file name cannot contain the character NUL (U+0000).</source>
        <translation>Un nome di file non può contenere il carattere NUL (U+0000).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A file cannot be named &quot;%1&quot;: that name stands for a folder.</source>
        <translation>Un file non può chiamarsi &quot;%1&quot;: questo nome indica una cartella.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../platform/application_start.cpp" line="+76"/>
        <source>zol: needs a desktop session to open its window, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>zol: serve una sessione desktop per aprire la finestra, ma né DISPLAY né WAYLAND_DISPLAY sono impostate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zol: needs a desktop session to open its window, and no display answers at the DISPLAY or WAYLAND_DISPLAY set</source>
        <translation>zol: serve una sessione desktop per aprire la finestra, ma nessun display risponde al DISPLAY o WAYLAND_DISPLAY impostato</translation>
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
        <translation>Informazioni su ZOL</translation>
    </message>
</context>
<context>
    <name>SingleRename</name>
    <message>
        <location filename="../../rename/handlers/single_rename.cpp" line="+24"/>
        <source>WARN! the name is taken</source>
        <translation>AVVISO! Il nome è già in uso</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The new name %1 has no name before its extension, so the file would be hidden. Type a name, or turn &quot;Chek Extension&quot; off to give the file a name that begins with a dot.</source>
        <translation>Il nuovo nome %1 non ha un nome prima dell&apos;estensione, quindi il file sarebbe nascosto. Digita un nome, oppure disattiva &quot;Tieni estensione&quot; per dare al file un nome che inizia con un punto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rename file?</source>
        <translation>Rinominare il file?</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 The file is now named %2.</source>
        <translation>%1 Ora il file si chiama %2.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../names/failure.cpp" line="+22"/>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted system call</source>
        <translation>Chiamata di sistema interrotta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>Device o indirizzo non esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argument list too long</source>
        <translation>Elenco degli argomenti troppo lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad file descriptor</source>
        <translation>Descrittore di file errato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>Risorsa temporaneamente non disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>Impossibile allocare memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad address</source>
        <translation>Indirizzo errato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block device required</source>
        <translation>Necessario un dispositivo a blocchi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>File già esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>Collegamento tra dispositivi non valido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>Nessun device corrisponde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Non è una directory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>Troppi file aperti nel sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inappropriate ioctl for device</source>
        <translation>ioctl non appropriata per il device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>File di testo occupato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal seek</source>
        <translation>Operazione di seek non consentita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many links</source>
        <translation>Troppi collegamenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken pipe</source>
        <translation>Pipe interrotta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numerical result out of range</source>
        <translation>Risultato numerico fuori dall&apos;intervallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource deadlock avoided</source>
        <translation>Evitato uno stallo di risorse (deadlock)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locks available</source>
        <translation>Nessun lock disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function not implemented</source>
        <translation>Funzione non implementata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory not empty</source>
        <translation>Directory non vuota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data available</source>
        <translation>Nessun dato disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer expired</source>
        <translation>Timer scaduto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link has been severed</source>
        <translation>Il collegamento è stato interrotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error on send</source>
        <translation>Errore di comunicazione in invio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol error</source>
        <translation>Errore di protocollo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad message</source>
        <translation>Messaggio errato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value too large for defined data type</source>
        <translation>Valore troppo grande per il tipo di dati definito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Carattere multibyte o esteso non valido o incompleto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object is remote</source>
        <translation>L&apos;oggetto è remoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported</source>
        <translation>Operazione non supportata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is down</source>
        <translation>La rete non è disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is unreachable</source>
        <translation>La rete non è raggiungibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network dropped connection on reset</source>
        <translation>Connessione interrotta da una reinizializzazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software caused connection abort</source>
        <translation>Connessione interrotta per un problema software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection reset by peer</source>
        <translation>Connessione interrotta dal corrispondente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No buffer space available</source>
        <translation>Nessuno spazio di buffer disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport endpoint is not connected</source>
        <translation>Il socket di destinazione non è connesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot send after transport endpoint shutdown</source>
        <translation>Impossibile inviare dopo l&apos;arresto del socket di destinazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection timed out</source>
        <translation>Connessione scaduta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host is down</source>
        <translation>L&apos;host non è attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No route to host</source>
        <translation>Nessun instradamento per l&apos;host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stale file handle</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structure needs cleaning</source>
        <translation>La struttura necessita di una pulizia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote I/O error</source>
        <translation>Errore di I/O remoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Quota disco superata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No medium found</source>
        <translation>Nessun supporto trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong medium type</source>
        <translation>Tipo di supporto errato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation canceled</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required key not available</source>
        <translation>La chiave richiesta non è disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has expired</source>
        <translation>La chiave è scaduta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has been revoked</source>
        <translation>La chiave è stata revocata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key was rejected by service</source>
        <translation>La chiave è stata rifiutata dal servizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory page has hardware error</source>
        <translation>Memory page has hardware error</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <location filename="../../ui/program.cpp" line="+63"/>
        <source>... and %n more</source>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../undo/undo.cpp" line="-656"/>
        <source>journal entry %1 is passed over, as it cannot be trusted: %2</source>
        <translation>la voce %1 del registro viene saltata perché non è affidabile: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>journal entry %1 is passed over, as it cannot be read: %2</source>
        <translation>la voce %1 del registro viene saltata perché non è leggibile: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)</source>
        <translation>
            <numerusform>la voce %1 del registro viene saltata perché non è leggibile o affidabile (zol --history spiega perché)</numerusform>
            <numerusform>le voci %1 del registro vengono saltate perché non sono leggibili o affidabili (zol --history spiega perché)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>journal entries %1 are passed over, as they cannot be read (zol --history says why)</source>
        <translation>
            <numerusform>la voce %1 del registro viene saltata perché non è leggibile (zol --history spiega perché)</numerusform>
            <numerusform>le voci %1 del registro vengono saltate perché non sono leggibili (zol --history spiega perché)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its old name %1 is taken</source>
        <translation>il suo vecchio nome %1 è già in uso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file left as they were</source>
        <translation>1 file lasciato com&apos;era</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files left as they were</source>
        <translation>
            <numerusform>%n file lasciato com&apos;era</numerusform>
            <numerusform>%n file lasciati com&apos;erano</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: every name is left as it is: the folder is gone</source>
        <translation>%1: tutti i nomi restano come sono: la cartella non esiste più</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>its old name %1 is taken by a file that looks the same</source>
        <translation>il suo vecchio nome %1 è occupato da un file che sembra lo stesso</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+35"/>
        <source>it is gone: renamed again or removed</source>
        <translation>non esiste più: rinominato di nuovo o rimosso</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>another file has this name now</source>
        <translation>ora un altro file ha questo nome</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>would rename %1 to %2</source>
        <translation>rinominerebbe %1 in %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>would remove %1, a second name that a rename cut short left to the file %2</source>
        <translation>rimuoverebbe %1, un secondo nome che una rinomina interrotta ha lasciato al file %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it and its old name %1 both hold a file, not proved to be one</source>
        <translation>sia questo nome sia il vecchio nome %1 indicano un file, senza prova che sia lo stesso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>removed %1, a second name that a rename cut short left to the file %2</source>
        <translation>rimosso %1, un secondo nome che una rinomina interrotta aveva lasciato al file %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is left as it is: an empty file, maybe the one that reserved the name when the renaming was cut short, but nothing written down proves it</source>
        <translation>%1 resta com&apos;è: un file vuoto, forse quello che riservava il nome quando la rinomina è stata interrotta, ma nulla di registrato lo dimostra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>would remove the empty file %1 that reserved a name</source>
        <translation>rimuoverebbe il file vuoto %1 che riservava un nome</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>removed the empty file %1 that reserved a name</source>
        <translation>rimosso il file vuoto %1 che riservava un nome</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is left as it is: %2</source>
        <translation>%1 resta com&apos;è: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the journal cannot be written (%1): this undo goes on without it</source>
        <translation>impossibile scrivere il registro (%1): questo annullamento prosegue senza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the journal in %1 cannot be written (%2): this undo goes on without it</source>
        <translation>impossibile scrivere il registro in %1 (%2): questo annullamento prosegue senza</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The name is put back in %1.</source>
        <translation>Il nome è stato ripristinato in %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are put back in %1.</source>
        <translation>
            <numerusform>%n nome è stato ripristinato in %1.</numerusform>
            <numerusform>Tutti i %n nomi sono stati ripristinati in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name is back in %1 already.</source>
        <translation>Il nome è già ripristinato in %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are back in %1 already.</source>
        <translation>
            <numerusform>%n nome è già ripristinato in %1.</numerusform>
            <numerusform>Tutti i %n nomi sono già ripristinati in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of 1 file would be put back in %2.</source>
        <translation>File da ripristinare in %2: %1 su 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of 1 file put back in %2.</source>
        <translation>File ripristinato in %2: %1 su 1.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 of %n files would be put back in %2.</source>
        <translation>
            <numerusform>File da ripristinare in %2: %1 su %n.</numerusform>
            <numerusform>File da ripristinare in %2: %1 su %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2.</source>
        <translation>
            <numerusform>File ripristinati in %2: %1 su %n.</numerusform>
            <numerusform>File ripristinati in %2: %1 su %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %n files would be put back in %2</source>
        <translation>
            <numerusform>File da ripristinare in %2: %1 su %n</numerusform>
            <numerusform>File da ripristinare in %2: %1 su %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2</source>
        <translation>
            <numerusform>File ripristinati in %2: %1 su %n</numerusform>
            <numerusform>File ripristinati in %2: %1 su %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the other had its old name already.</source>
        <translation>%1; l&apos;altro aveva già il suo vecchio nome.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1; the other %n had their old names already.</source>
        <translation>
            <numerusform>%1; %n altro aveva già il suo vecchio nome.</numerusform>
            <numerusform>%1; gli altri %n avevano già il loro vecchio nome.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the renaming in %1 is still running; undo it once it has ended</source>
        <translation>la rinomina in %1 è ancora in corso; annullala quando sarà terminata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another undo is running; try again once it has ended</source>
        <translation>è in corso un altro annullamento; riprova quando sarà terminato</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a renaming is still writing the journal; undo once it has ended</source>
        <translation>una rinomina sta ancora scrivendo il registro; annulla quando sarà terminata</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the journal cannot be read: %1</source>
        <translation>impossibile leggere il registro: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the journal in %1 cannot be read: %2</source>
        <translation>impossibile leggere il registro in %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the renaming in %1 at %2 could not be written down (%3) and cannot be undone</source>
        <translation>la rinomina in %1 del %2 non è stata registrata (%3) e non può essere annullata</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is nothing else to undo</source>
        <translation>non c&apos;è nient&apos;altro da annullare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the entry before it is #%1, %2 in %3 at %4; to take it back, name its folder: zol --undo %3</source>
        <translation>la voce precedente è #%1, %2 in %3 del %4; per annullarla, indica la sua cartella: zol --undo %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>there is nothing to undo in %1</source>
        <translation>non c&apos;è niente da annullare in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is nothing to undo</source>
        <translation>non c&apos;è niente da annullare</translation>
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
        <translation>tipo sconosciuto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not renamed: the volume (%1) offers no rename that is sure not to replace a file.</source>
        <translation>Non rinominato: il volume (%1) non offre alcuna rinomina che garantisca di non sostituire un file.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1. The file now has both names: %2 and %3.</source>
        <translation>%1. Ora il file ha entrambi i nomi: %2 e %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not renamed: the volume (%1) answered &quot;%2&quot; to a hard link, so no rename on it is sure not to replace a file.</source>
        <translation>Non rinominato: il volume (%1) ha risposto &quot;%2&quot; a un collegamento fisico, quindi nessuna rinomina su di esso garantisce di non sostituire un file.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The volume does not allow the name &quot;%1&quot;.</source>
        <translation>Il volume non consente il nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The volume does not allow the name &quot;%1&quot;: it holds names of ASCII characters only.</source>
        <translation>Il volume non consente il nome &quot;%1&quot;: accetta solo nomi di caratteri ASCII.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume does not allow the name &quot;%1&quot;: it is longer than the %2 characters a name there may have.</source>
        <translation>Il volume non consente il nome &quot;%1&quot;: supera i %2 caratteri che un nome vi può avere.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder is full: the volume has no room for another name in it.</source>
        <translation>La cartella è piena: il volume non ha spazio per un altro nome al suo interno.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1. An empty file is left at %2.</source>
        <translation>%1. Un file vuoto è rimasto in %2.</translation>
    </message>
</context>
<context>
    <name>frmZOL</name>
    <message>
        <location filename="../../ui/create_controls.cpp" line="+108"/>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show S&amp;HR</source>
        <translation>Mostra SN&amp;L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show system, hidden, read-only files</source>
        <translation>Mostra i file di sistema, nascosti e di sola lettura</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p</source>
        <translation>Fer&amp;ma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Rename</source>
        <translation>Rinomina singola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conf&amp;irm</source>
        <translation>Chie&amp;di</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chek &amp;Extension</source>
        <translation>Tieni es&amp;tensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep old ext. to renamed files</source>
        <translation>Mantieni la vecchia estensione nei file rinominati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Content</source>
        <translation>Vedi &amp;contenuto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Re&amp;name</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old name</source>
        <translation>Originale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New full name</source>
        <translation>Nuovo nome completo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WARN</source>
        <translation>AVVISO</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Multiple Rename</source>
        <translation>Rinomina multipla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;ubtract</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Agg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change</source>
        <translation>N&amp;umera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go!</source>
        <translation>&amp;Vai!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digits:</source>
        <translation>Cifre:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <location filename="../../ui/frmzol.cpp" line="+82"/>
        <source>ZOL is already running!</source>
        <translation>ZOL è già in esecuzione!</translation>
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
        <translation>AVVISO!</translation>
    </message>
</context>
</TS>
