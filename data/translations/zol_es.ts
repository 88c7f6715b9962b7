<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchRename</name>
    <message>
        <location filename="../../rename/handlers/batch_rename.cpp" line="+25"/>
        <source>Cant change filenames in Windows folder!</source>
        <translation>¡No se pueden cambiar nombres de archivo en la carpeta de Windows!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cant change filenames in Windows System folder!</source>
        <translation>¡No se pueden cambiar nombres de archivo en la carpeta de sistema de Windows!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No files or Data missing!</source>
        <translation>¡No hay archivos o faltan datos!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>=== ADD ===<byte value="xd"/>
Add to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== AÑADIR ===<byte value="xd"/>
¿Añadir a todos los nombres de %1<byte value="xd"/>
el prefijo «%2»?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>=== CHANGE ===<byte value="xd"/>
Change all names in %1<byte value="xd"/>
to »%2« + counter?<byte value="xd"/>
Digits: %3</source>
        <translation>=== CAMBIAR ===<byte value="xd"/>
¿Cambiar todos los nombres de %1<byte value="xd"/>
a «%2» + contador?<byte value="xd"/>
Cifras: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>=== SUBTRACT ===<byte value="xd"/>
Subtract to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== QUITAR ===<byte value="xd"/>
¿Quitar de todos los nombres de %1<byte value="xd"/>
el prefijo «%2»?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../ui/command_line.cpp" line="+46"/>
        <source>Renames the files of one folder.</source>
        <translation>Cambia el nombre de los archivos de una carpeta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a folder, open the home folder instead of the program&apos;s own.</source>
        <translation>Sin carpeta, abre la carpeta personal en lugar de la del programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the names of the last batch or rename not yet undone (the last made in the folder, when one is named), and open no window.</source>
        <translation>Restaura los nombres del último lote o cambio de nombre aún no deshecho (el último hecho en la carpeta, si se indica una), y no abre ninguna ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List the batches and renames that can be undone, and open no window.</source>
        <translation>Muestra los lotes y cambios de nombre que se pueden deshacer, y no abre ninguna ventana.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --undo: say what it would do, and change nothing.</source>
        <translation>Con --undo: indica lo que haría, sin cambiar nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder to open, or to undo in.</source>
        <translation>La carpeta que se abre, o en la que se deshace.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[folder]</source>
        <comment>the argument in the help&apos;s usage line</comment>
        <translation>[carpeta]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Only one folder can be opened.</source>
        <translation>Solo se puede abrir una carpeta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--undo and --history go one at a time.</source>
        <translation>--undo y --history no se pueden usar a la vez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--dry-run goes with --undo.</source>
        <translation>--dry-run solo se usa junto con --undo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--history takes no folder.</source>
        <translation>--history no admite ninguna carpeta.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>No se puede abrir la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../fs/file_identity.cpp" line="+149"/>
        <source>%1 is not renamed: another program has put a file in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto un archivo en su lugar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a folder in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto una carpeta en su lugar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a FIFO in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto un FIFO en su lugar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a socket in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto un socket en su lugar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a device in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto un dispositivo en su lugar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not renamed: another program has put a symbolic link in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto un enlace simbólico en su lugar.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not renamed: another program has put not a file in its place.</source>
        <translation>%1 no se ha renombrado: otro programa ha puesto algo que no es un archivo en su lugar.</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <location filename="../../rename/handlers/file_selection.cpp" line="+63"/>
        <source>DELETE FILE?<byte value="xd"/>
%1</source>
        <translation>¿ELIMINAR ARCHIVO?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../../undo/undo.cpp" line="+143"/>
        <source>still running</source>
        <translation>aún en curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every file done</source>
        <translation>completado en todos los archivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add</source>
        <translation>añadir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add %1</source>
        <translation>añadir %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subtract</source>
        <translation>quitar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>subtract %1</source>
        <translation>quitar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change</source>
        <translation>cambiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change %1</source>
        <translation>cambiar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>renombrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rename %1</source>
        <translation>renombrar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>undo of #%1</source>
        <translation>deshacer #%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+552"/>
        <source>the journal holds no batch or rename</source>
        <translation>el registro no contiene ningún lote ni cambio de nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-  %1  %2  %3  not written down, cannot be undone: %4</source>
        <translation>-  %1  %2  %3  no registrado, no se puede deshacer: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1  not trusted: %2</source>
        <translation>%1  no es de confianza: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  cannot be read: %2</source>
        <translation>%1  no se puede leer: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1  %2  %3  %4  %5  %6  undone</source>
        <translation>#%1  %2  %3  %4  %5  %6  deshecho</translation>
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
        <translation>Este lote no se podrá deshacer: ZOL no tiene una carpeta personal en la que guardar su registro (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>Este cambio de nombre no se podrá deshacer: ZOL no tiene una carpeta personal en la que guardar su registro (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This batch cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Este lote no se podrá deshacer: ZOL no puede escribir su registro en %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Este cambio de nombre no se podrá deshacer: ZOL no puede escribir su registro en %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../fs/file_identity.cpp" line="-27"/>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a FIFO, not a file</source>
        <translation>es un FIFO, no un archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a symbolic link, not a file</source>
        <translation>es un enlace simbólico, no un archivo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>it is not a file, not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <location filename="../../fs/journal_folder.cpp" line="+46"/>
        <source>the folder is a symbolic link, not a folder of its own</source>
        <translation>la carpeta es un enlace simbólico, no una carpeta propiamente dicha</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder belongs to another user</source>
        <translation>la carpeta pertenece a otro usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in the folder</source>
        <translation>otros usuarios pueden escribir en la carpeta</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in it</source>
        <translation>otros usuarios pueden escribir en él</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file has another name too (a hard link)</source>
        <translation>el archivo tiene también otro nombre (un enlace duro)</translation>
    </message>
    <message>
        <location filename="../../fs/journal_lock.cpp" line="+44"/>
        <source>the %1 in it is not a file</source>
        <translation>%1, que está dentro, no es un archivo</translation>
    </message>
    <message>
        <location filename="../../fs/journal_reader.cpp" line="+42"/>
        <source>its number is out of the range of entries (up to %1)</source>
        <translation>su número está fuera del intervalo de entradas (hasta %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>it is larger than the %1 MB the journal keeps</source>
        <translation>ocupa más de los %1 MB que admite el registro</translation>
    </message>
    <message>
        <location filename="../../fs/journal_records.cpp" line="+192"/>
        <location line="+134"/>
        <source>it does not begin as a journal entry</source>
        <translation>no empieza como una entrada del registro</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>line %1 comes after the entry&apos;s end</source>
        <translation>la línea %1 viene después del final de la entrada</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>line %1 gives no full path of a folder</source>
        <translation>la línea %1 no da la ruta completa de una carpeta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1 names something other than a file of its folder</source>
        <translation>la línea %1 nombra algo que no es un archivo de su carpeta</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>line %1 is not a record this program writes</source>
        <translation>la línea %1 no es una anotación que escriba este programa</translation>
    </message>
    <message>
        <location filename="../../fs/journal_writer.cpp" line="+174"/>
        <source>an undo is running</source>
        <translation>hay una operación de deshacer en curso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no entry can be numbered after %1: move that file away</source>
        <translation>no se puede numerar ninguna entrada después de %1: mueva ese archivo a otro lugar</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>an entry of the journal may take at most %1 MB</source>
        <translation>una entrada del registro puede ocupar como máximo %1 MB</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <location filename="../../names/bare_name.cpp" line="+22"/>
        <source>A file name cannot contain &quot;/&quot;: it would move the file into another folder.</source>
        <translation>Un nombre de archivo no puede contener &quot;/&quot;: movería el archivo a otra carpeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A file name cannot contain the character NUL (U+0000).</source>
        <translation>Un nombre de archivo no puede contener el carácter NUL (U+0000).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A file cannot be named &quot;%1&quot;: that name stands for a folder.</source>
        <translation>Un archivo no puede llamarse &quot;%1&quot;: ese nombre designa una carpeta.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../platform/application_start.cpp" line="+76"/>
        <source>zol: needs a desktop session to open its window, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>zol: necesita una sesión de escritorio para abrir su ventana, y no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zol: needs a desktop session to open its window, and no display answers at the DISPLAY or WAYLAND_DISPLAY set</source>
        <translation>zol: necesita una sesión de escritorio para abrir su ventana, y ninguna pantalla responde en el DISPLAY o WAYLAND_DISPLAY definido</translation>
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
        <translation>Acerca de ZOL</translation>
    </message>
</context>
<context>
    <name>SingleRename</name>
    <message>
        <location filename="../../rename/handlers/single_rename.cpp" line="+24"/>
        <source>WARN! the name is taken</source>
        <translation>¡AVISO! el nombre ya está en uso</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The new name %1 has no name before its extension, so the file would be hidden. Type a name, or turn &quot;Chek Extension&quot; off to give the file a name that begins with a dot.</source>
        <translation>El nuevo nombre %1 no tiene nada antes de la extensión, así que el archivo quedaría oculto. Escriba un nombre, o desmarque &quot;Mantener ext.&quot; para dar al archivo un nombre que empiece por un punto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rename file?</source>
        <translation>¿Cambiar el nombre del archivo?</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 The file is now named %2.</source>
        <translation>%1 Ahora el archivo se llama %2.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../names/failure.cpp" line="+22"/>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such file or directory</source>
        <translation>No existe el fichero o el directorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted system call</source>
        <translation>Llamada al sistema interrumpida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argument list too long</source>
        <translation>La lista de argumentos es demasiado larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad file descriptor</source>
        <translation>Descriptor de fichero erróneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>No se pudo asignar memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad address</source>
        <translation>Dirección incorrecta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block device required</source>
        <translation>Se requiere un dispositivo de bloques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>El fichero ya existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>Enlace cruzado entre dispositivos no permitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>Demasiados ficheros abiertos en el sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Demasiados ficheros abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inappropriate ioctl for device</source>
        <translation>Función ioctl no apropiada para el dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>El fichero de texto está ocupado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Fichero demasiado grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal seek</source>
        <translation>Desplazamiento ilegal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Sistema de ficheros de sólo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many links</source>
        <translation>Demasiados enlaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken pipe</source>
        <translation>Tubería rota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numerical result out of range</source>
        <translation>Resultado numérico fuera de rango</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource deadlock avoided</source>
        <translation>Se ha evitado un bloqueo de recursos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locks available</source>
        <translation>No se pueden bloquear más ficheros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function not implemented</source>
        <translation>Función no implementada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory not empty</source>
        <translation>El directorio no está vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data available</source>
        <translation>No hay datos disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer expired</source>
        <translation>El temporizador llegó al final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link has been severed</source>
        <translation>El enlace se ha cortado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error on send</source>
        <translation>Error de comunicación al enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol error</source>
        <translation>Error de protocolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad message</source>
        <translation>Mensaje erróneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value too large for defined data type</source>
        <translation>Valor demasiado grande para el tipo de datos definido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>El carácter multibyte o extendido está incompleto o es inválido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object is remote</source>
        <translation>El objeto es remoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported</source>
        <translation>La operación no está soportada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is down</source>
        <translation>La red no está activa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is unreachable</source>
        <translation>La red es inaccesible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network dropped connection on reset</source>
        <translation>La conexión de red se perdió al reinicializar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software caused connection abort</source>
        <translation>El programa provocó el fin de la conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection reset by peer</source>
        <translation>Conexión reinicializada por la máquina remota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No buffer space available</source>
        <translation>No queda espacio para memoria intermedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport endpoint is not connected</source>
        <translation>El otro extremo de la conexión no está conectado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot send after transport endpoint shutdown</source>
        <translation>No se puede enviar tras la destrucción del punto de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection timed out</source>
        <translation>Expiró el tiempo de conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection refused</source>
        <translation>Conexión rehusada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host is down</source>
        <translation>El `host&apos; no está operativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No route to host</source>
        <translation>No existe ninguna ruta hasta el `host&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stale file handle</source>
        <translation>`handle&apos; de fichero en desuso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structure needs cleaning</source>
        <translation>La estructura necesita una limpieza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote I/O error</source>
        <translation>Error de E/S en la máquina remota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No medium found</source>
        <translation>No se ha encontrado el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong medium type</source>
        <translation>Tipo de medio erróneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required key not available</source>
        <translation>La clave requerida no está disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has expired</source>
        <translation>La clave ha caducado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has been revoked</source>
        <translation>La clave ha sido revocada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key was rejected by service</source>
        <translation>La clave fue rechazada por el servicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory page has hardware error</source>
        <translation>La página de memoria tiene un error de hardware</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <location filename="../../ui/program.cpp" line="+63"/>
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../undo/undo.cpp" line="-656"/>
        <source>journal entry %1 is passed over, as it cannot be trusted: %2</source>
        <translation>se omite la entrada %1 del registro, ya que no es de confianza: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>journal entry %1 is passed over, as it cannot be read: %2</source>
        <translation>se omite la entrada %1 del registro, ya que no se puede leer: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)</source>
        <translation>
            <numerusform>se omite la entrada %1 del registro, ya que no se puede leer o no es de confianza (zol --history indica el motivo)</numerusform>
            <numerusform>se omiten las entradas %1 del registro, ya que no se pueden leer o no son de confianza (zol --history indica el motivo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>journal entries %1 are passed over, as they cannot be read (zol --history says why)</source>
        <translation>
            <numerusform>se omite la entrada %1 del registro, ya que no se puede leer (zol --history indica el motivo)</numerusform>
            <numerusform>se omiten las entradas %1 del registro, ya que no se pueden leer (zol --history indica el motivo)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its old name %1 is taken</source>
        <translation>su nombre anterior %1 ya está en uso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file left as they were</source>
        <translation>1 archivo se quedó como estaba</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files left as they were</source>
        <translation>
            <numerusform>%n archivo se quedó como estaba</numerusform>
            <numerusform>%n archivos se quedaron como estaban</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: every name is left as it is: the folder is gone</source>
        <translation>%1: todos los nombres se quedan como están: la carpeta ya no existe</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>its old name %1 is taken by a file that looks the same</source>
        <translation>su nombre anterior %1 lo tiene un archivo que parece el mismo</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+35"/>
        <source>it is gone: renamed again or removed</source>
        <translation>ya no existe: se ha vuelto a renombrar o se ha eliminado</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>another file has this name now</source>
        <translation>ahora otro archivo tiene este nombre</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>would rename %1 to %2</source>
        <translation>renombraría %1 como %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>would remove %1, a second name that a rename cut short left to the file %2</source>
        <translation>eliminaría %1, un segundo nombre que un cambio de nombre interrumpido dejó al archivo %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it and its old name %1 both hold a file, not proved to be one</source>
        <translation>hay un archivo tanto con su nombre como con su nombre anterior %1, y no está probado que sean el mismo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>removed %1, a second name that a rename cut short left to the file %2</source>
        <translation>se ha eliminado %1, un segundo nombre que un cambio de nombre interrumpido dejó al archivo %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is left as it is: an empty file, maybe the one that reserved the name when the renaming was cut short, but nothing written down proves it</source>
        <translation>%1 se queda como está: es un archivo vacío, quizá el que reservó el nombre cuando se interrumpió el cambio de nombre, pero nada de lo registrado lo prueba</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>would remove the empty file %1 that reserved a name</source>
        <translation>eliminaría el archivo vacío %1 que reservaba un nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>removed the empty file %1 that reserved a name</source>
        <translation>se ha eliminado el archivo vacío %1 que reservaba un nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is left as it is: %2</source>
        <translation>%1 se queda como está: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the journal cannot be written (%1): this undo goes on without it</source>
        <translation>no se puede escribir en el registro (%1): esta operación de deshacer continúa sin él</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the journal in %1 cannot be written (%2): this undo goes on without it</source>
        <translation>no se puede escribir en el registro de %1 (%2): esta operación de deshacer continúa sin él</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The name is put back in %1.</source>
        <translation>Se ha restaurado el nombre en %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are put back in %1.</source>
        <translation>
            <numerusform>Se ha restaurado %n nombre en %1.</numerusform>
            <numerusform>Se han restaurado los %n nombres en %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name is back in %1 already.</source>
        <translation>El nombre ya estaba restaurado en %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are back in %1 already.</source>
        <translation>
            <numerusform>%n nombre ya estaba restaurado en %1.</numerusform>
            <numerusform>Los %n nombres ya estaban restaurados en %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of 1 file would be put back in %2.</source>
        <translation>%1 de 1 archivo se restauraría en %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of 1 file put back in %2.</source>
        <translation>%1 de 1 archivo restaurado en %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 of %n files would be put back in %2.</source>
        <translation>
            <numerusform>%1 de %n archivo se restauraría en %2.</numerusform>
            <numerusform>%1 de %n archivos se restaurarían en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2.</source>
        <translation>
            <numerusform>%1 de %n archivo restaurado en %2.</numerusform>
            <numerusform>%1 de %n archivos restaurados en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %n files would be put back in %2</source>
        <translation>
            <numerusform>%1 de %n archivo se restauraría en %2</numerusform>
            <numerusform>%1 de %n archivos se restaurarían en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2</source>
        <translation>
            <numerusform>%1 de %n archivo restaurado en %2</numerusform>
            <numerusform>%1 de %n archivos restaurados en %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the other had its old name already.</source>
        <translation>%1; el otro ya tenía su nombre anterior.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1; the other %n had their old names already.</source>
        <translation>
            <numerusform>%1; el %n restante ya tenía su nombre anterior.</numerusform>
            <numerusform>%1; los otros %n ya tenían su nombre anterior.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the renaming in %1 is still running; undo it once it has ended</source>
        <translation>el cambio de nombre en %1 aún está en curso; deshágalo cuando haya terminado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another undo is running; try again once it has ended</source>
        <translation>ya hay otra operación de deshacer en curso; inténtelo de nuevo cuando haya terminado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a renaming is still writing the journal; undo once it has ended</source>
        <translation>un cambio de nombre aún está escribiendo en el registro; deshaga cuando haya terminado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the journal cannot be read: %1</source>
        <translation>no se puede leer el registro: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the journal in %1 cannot be read: %2</source>
        <translation>no se puede leer el registro de %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the renaming in %1 at %2 could not be written down (%3) and cannot be undone</source>
        <translation>el cambio de nombre hecho en %1 el %2 no se pudo registrar (%3) y no se puede deshacer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is nothing else to undo</source>
        <translation>no hay nada más que deshacer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the entry before it is #%1, %2 in %3 at %4; to take it back, name its folder: zol --undo %3</source>
        <translation>la entrada anterior es la #%1, %2 en %3 el %4; para deshacerla, indique su carpeta: zol --undo %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>there is nothing to undo in %1</source>
        <translation>no hay nada que deshacer en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is nothing to undo</source>
        <translation>no hay nada que deshacer</translation>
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
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not renamed: the volume (%1) offers no rename that is sure not to replace a file.</source>
        <translation>No se ha renombrado: el volumen (%1) no ofrece ninguna forma de renombrar que garantice no reemplazar un archivo.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1. The file now has both names: %2 and %3.</source>
        <translation>%1. Ahora el archivo tiene los dos nombres: %2 y %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not renamed: the volume (%1) answered &quot;%2&quot; to a hard link, so no rename on it is sure not to replace a file.</source>
        <translation>No se ha renombrado: el volumen (%1) respondió &quot;%2&quot; a un enlace duro, así que ningún cambio de nombre en él garantiza no reemplazar un archivo.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The volume does not allow the name &quot;%1&quot;.</source>
        <translation>El volumen no admite el nombre &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The volume does not allow the name &quot;%1&quot;: it holds names of ASCII characters only.</source>
        <translation>El volumen no admite el nombre &quot;%1&quot;: solo admite nombres con caracteres ASCII.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume does not allow the name &quot;%1&quot;: it is longer than the %2 characters a name there may have.</source>
        <translation>El volumen no admite el nombre &quot;%1&quot;: supera los %2 caracteres que puede tener allí un nombre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder is full: the volume has no room for another name in it.</source>
        <translation>La carpeta está llena: el volumen no tiene sitio para otro nombre en ella.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1. An empty file is left at %2.</source>
        <translation>%1. Queda un archivo vacío en %2.</translation>
    </message>
</context>
<context>
    <name>frmZOL</name>
    <message>
        <location filename="../../ui/create_controls.cpp" line="+108"/>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show S&amp;HR</source>
        <translation>Ver S&amp;HR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show system, hidden, read-only files</source>
        <translation>Mostrar los archivos de sistema, ocultos y de solo lectura</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>Ven&amp;tana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;fresh</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out</source>
        <translation>Ac&amp;erca de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Rename</source>
        <translation>Cambio de nombre individual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conf&amp;irm</source>
        <translation>&amp;Avisar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chek &amp;Extension</source>
        <translation>Mantener e&amp;xt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep old ext. to renamed files</source>
        <translation>Mantener la extensión anterior en los archivos renombrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Content</source>
        <translation>&amp;Ver contenido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Re&amp;name</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old name</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New full name</source>
        <translation>Nueva ruta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WARN</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Multiple Rename</source>
        <translation>Cambio de nombre múltiple</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;ubtract</source>
        <translation>Men&amp;os</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go!</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digits:</source>
        <translation>Cifras:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../../ui/frmzol.cpp" line="+82"/>
        <source>ZOL is already running!</source>
        <translation>¡ZOL ya se está ejecutando!</translation>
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
        <translation>¡AVISO!</translation>
    </message>
</context>
</TS>
