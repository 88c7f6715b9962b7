<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BatchRename</name>
    <message>
        <location filename="../../rename/handlers/batch_rename.cpp" line="+25"/>
        <source>Cant change filenames in Windows folder!</source>
        <translation>Нельзя изменять имена файлов в папке Windows!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cant change filenames in Windows System folder!</source>
        <translation>Нельзя изменять имена файлов в системной папке Windows!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No files or Data missing!</source>
        <translation>Нет файлов или не хватает данных!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>=== ADD ===<byte value="xd"/>
Add to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== ДОБАВИТЬ ===<byte value="xd"/>
Добавить ко всем именам в %1<byte value="xd"/>
префикс «%2»?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>=== CHANGE ===<byte value="xd"/>
Change all names in %1<byte value="xd"/>
to »%2« + counter?<byte value="xd"/>
Digits: %3</source>
        <translation>=== НУМЕРАЦИЯ ===<byte value="xd"/>
Заменить все имена в %1<byte value="xd"/>
на «%2» + счётчик?<byte value="xd"/>
Цифр: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>=== SUBTRACT ===<byte value="xd"/>
Subtract to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== УБРАТЬ ===<byte value="xd"/>
Убрать из всех имён в %1<byte value="xd"/>
префикс «%2»?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../ui/command_line.cpp" line="+46"/>
        <source>Renames the files of one folder.</source>
        <translation>Переименовывает файлы одной папки.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a folder, open the home folder instead of the program&apos;s own.</source>
        <translation>Если папка не указана, открыть домашнюю папку, а не папку программы.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the names of the last batch or rename not yet undone (the last made in the folder, when one is named), and open no window.</source>
        <translation>Вернуть прежние имена после последнего ещё не отменённого массового или одиночного переименования (последнего в папке, если она указана), не открывая окна.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List the batches and renames that can be undone, and open no window.</source>
        <translation>Показать массовые и одиночные переименования, которые можно отменить, не открывая окна.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --undo: say what it would do, and change nothing.</source>
        <translation>Вместе с --undo: сообщить, что будет сделано, ничего не меняя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder to open, or to undo in.</source>
        <translation>Папка, которую нужно открыть или в которой нужно отменить переименование.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[folder]</source>
        <comment>the argument in the help&apos;s usage line</comment>
        <translation>[папка]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Only one folder can be opened.</source>
        <translation>Можно открыть только одну папку.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--undo and --history go one at a time.</source>
        <translation>--undo и --history нельзя указывать вместе.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--dry-run goes with --undo.</source>
        <translation>--dry-run указывается только вместе с --undo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--history takes no folder.</source>
        <translation>Для --history папка не указывается.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть папку %1: %2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../fs/file_identity.cpp" line="+149"/>
        <source>%1 is not renamed: another program has put a file in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место файл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a folder in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место папку.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a FIFO in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место канал FIFO.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a socket in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место сокет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a device in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место устройство.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not renamed: another program has put a symbolic link in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место символьную ссылку.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not renamed: another program has put not a file in its place.</source>
        <translation>Файл %1 не переименован: другая программа поместила на его место объект, который не является файлом.</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <location filename="../../rename/handlers/file_selection.cpp" line="+63"/>
        <source>DELETE FILE?<byte value="xd"/>
%1</source>
        <translation>УДАЛИТЬ ФАЙЛ?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../../undo/undo.cpp" line="+143"/>
        <source>still running</source>
        <translation>ещё выполняется</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>прервано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every file done</source>
        <translation>все файлы обработаны</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add</source>
        <translation>добавить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add %1</source>
        <translation>добавить %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subtract</source>
        <translation>убрать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>subtract %1</source>
        <translation>убрать %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change</source>
        <translation>пронумеровать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change %1</source>
        <translation>пронумеровать %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>переименовать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rename %1</source>
        <translation>переименовать %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>отменить</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>undo of #%1</source>
        <translation>отменить #%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file</source>
        <translation>1 файл</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+552"/>
        <source>the journal holds no batch or rename</source>
        <translation>в журнале нет ни массовых, ни одиночных переименований</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-  %1  %2  %3  not written down, cannot be undone: %4</source>
        <translation>-  %1  %2  %3  не записано в журнал, отменить нельзя: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1  not trusted: %2</source>
        <translation>%1  не заслуживает доверия: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  cannot be read: %2</source>
        <translation>%1  не удаётся прочитать: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1  %2  %3  %4  %5  %6  undone</source>
        <translation>#%1  %2  %3  %4  %5  %6  отменено</translation>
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
        <translation>Это массовое переименование нельзя будет отменить: у ZOL нет домашней папки для хранения журнала (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>Это переименование нельзя будет отменить: у ZOL нет домашней папки для хранения журнала (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This batch cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Это массовое переименование нельзя будет отменить: ZOL не может записать журнал в %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>Это переименование нельзя будет отменить: ZOL не может записать журнал в %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../fs/file_identity.cpp" line="-27"/>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a FIFO, not a file</source>
        <translation>это канал FIFO, а не файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a symbolic link, not a file</source>
        <translation>это символьная ссылка, а не файл</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>it is not a file, not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <location filename="../../fs/journal_folder.cpp" line="+46"/>
        <source>the folder is a symbolic link, not a folder of its own</source>
        <translation>папка является символьной ссылкой, а не самостоятельной папкой</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder belongs to another user</source>
        <translation>папка принадлежит другому пользователю</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in the folder</source>
        <translation>в папку могут записывать другие пользователи</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>it belongs to another user</source>
        <translation>файл принадлежит другому пользователю</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in it</source>
        <translation>в файл могут записывать другие пользователи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file has another name too (a hard link)</source>
        <translation>у файла есть и другое имя (жёсткая ссылка)</translation>
    </message>
    <message>
        <location filename="../../fs/journal_lock.cpp" line="+44"/>
        <source>the %1 in it is not a file</source>
        <translation>%1 в папке журнала не является файлом</translation>
    </message>
    <message>
        <location filename="../../fs/journal_reader.cpp" line="+42"/>
        <source>its number is out of the range of entries (up to %1)</source>
        <translation>номер записи вне допустимого диапазона (до %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>it is larger than the %1 MB the journal keeps</source>
        <translation>запись больше %1 МБ, которые хранит журнал</translation>
    </message>
    <message>
        <location filename="../../fs/journal_records.cpp" line="+192"/>
        <location line="+134"/>
        <source>it does not begin as a journal entry</source>
        <translation>начало файла не похоже на запись журнала</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>line %1 comes after the entry&apos;s end</source>
        <translation>строка %1 идёт после конца записи</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>line %1 gives no full path of a folder</source>
        <translation>в строке %1 нет полного пути к папке</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1 names something other than a file of its folder</source>
        <translation>строка %1 указывает не на файл своей папки</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>line %1 is not a record this program writes</source>
        <translation>строка %1 не похожа на записи, которые делает эта программа</translation>
    </message>
    <message>
        <location filename="../../fs/journal_writer.cpp" line="+174"/>
        <source>an undo is running</source>
        <translation>выполняется отмена</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no entry can be numbered after %1: move that file away</source>
        <translation>после %1 новые записи нумеровать нельзя: переместите этот файл в другое место</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>an entry of the journal may take at most %1 MB</source>
        <translation>запись журнала может занимать не более %1 МБ</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <location filename="../../names/bare_name.cpp" line="+22"/>
        <source>A file name cannot contain &quot;/&quot;: it would move the file into another folder.</source>
        <translation>Имя файла не может содержать &quot;/&quot;: это переместило бы файл в другую папку.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A file name cannot contain the character NUL (U+0000).</source>
        <translation>Имя файла не может содержать символ NUL (U+0000).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A file cannot be named &quot;%1&quot;: that name stands for a folder.</source>
        <translation>Файлу нельзя дать имя &quot;%1&quot;: это имя обозначает папку.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../platform/application_start.cpp" line="+76"/>
        <source>zol: needs a desktop session to open its window, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>zol: для открытия окна нужен сеанс рабочего стола, но не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zol: needs a desktop session to open its window, and no display answers at the DISPLAY or WAYLAND_DISPLAY set</source>
        <translation>zol: для открытия окна нужен сеанс рабочего стола, но по заданному DISPLAY или WAYLAND_DISPLAY не отвечает ни один дисплей</translation>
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
        <translation>О программе ZOL</translation>
    </message>
</context>
<context>
    <name>SingleRename</name>
    <message>
        <location filename="../../rename/handlers/single_rename.cpp" line="+24"/>
        <source>WARN! the name is taken</source>
        <translation>Внимание! Это имя занято</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The new name %1 has no name before its extension, so the file would be hidden. Type a name, or turn &quot;Chek Extension&quot; off to give the file a name that begins with a dot.</source>
        <translation>В новом имени %1 перед расширением ничего нет, поэтому файл стал бы скрытым. Введите имя или снимите флажок &quot;Оставить расш.&quot;, чтобы дать файлу имя, начинающееся с точки.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rename file?</source>
        <translation>Переименовать файл?</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 The file is now named %2.</source>
        <translation>%1 Теперь файл называется %2.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../names/failure.cpp" line="+22"/>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted system call</source>
        <translation>Прерван системный вызов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Ошибка ввода/вывода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argument list too long</source>
        <translation>Слишком длинный список аргументов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad file descriptor</source>
        <translation>Неправильный дескриптор файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>Невозможно выделить память</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad address</source>
        <translation>Неправильный адрес</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block device required</source>
        <translation>Требуется блочное устройство</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>Неверная ссылка между устройствами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inappropriate ioctl for device</source>
        <translation>Неприменимый к данному устройству ioctl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>Текстовый файл занят</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal seek</source>
        <translation>Недопустимая операция смещения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many links</source>
        <translation>Слишком много ссылок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken pipe</source>
        <translation>Обрыв канала</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numerical result out of range</source>
        <translation>Числовой результат вне представимого диапазона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource deadlock avoided</source>
        <translation>Предотвращена тупиковая ситуация при обращении к ресурсу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locks available</source>
        <translation>Нет доступных блокировок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function not implemented</source>
        <translation>Функция не реализована</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory not empty</source>
        <translation>Каталог не пуст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data available</source>
        <translation>Нет доступных данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer expired</source>
        <translation>Таймер истек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link has been severed</source>
        <translation>Соединение было разорвано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error on send</source>
        <translation>Ошибка связи при отправке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol error</source>
        <translation>Ошибка протокола</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad message</source>
        <translation>Неправильное сообщение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value too large for defined data type</source>
        <translation>Значение слишком велико для такого типа данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Неверный или неполный мультибайтный или широкий символ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object is remote</source>
        <translation>Это удаленный объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported</source>
        <translation>Неподдерживаемая операция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is down</source>
        <translation>Сеть не работает</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network dropped connection on reset</source>
        <translation>Сетевое соединение было разорвано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software caused connection abort</source>
        <translation>Программа вызвала разрыв соединения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection reset by peer</source>
        <translation>Соединение разорвано другой стороной</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No buffer space available</source>
        <translation>Недостаточно буферного пространства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport endpoint is not connected</source>
        <translation>Конечная точка передачи не подсоединена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot send after transport endpoint shutdown</source>
        <translation>Невозможно отправить данные после выключения конечной точки передачи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host is down</source>
        <translation>Узел выключен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No route to host</source>
        <translation>Нет маршрута до узла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stale file handle</source>
        <translation>Устаревший дескриптор файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structure needs cleaning</source>
        <translation>Структуру необходимо почистить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote I/O error</source>
        <translation>Ошибка удаленного ввода/вывода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No medium found</source>
        <translation>Носитель не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong medium type</source>
        <translation>Неправильный тип носителя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required key not available</source>
        <translation>Требуемый ключ недоступен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has expired</source>
        <translation>Время жизни ключа истекло</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has been revoked</source>
        <translation>Ключ был отозван</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key was rejected by service</source>
        <translation>Ключ был отвергнут службой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory page has hardware error</source>
        <translation>В странице памяти аппаратная ошибка</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <location filename="../../ui/program.cpp" line="+63"/>
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n строка</numerusform>
            <numerusform>... и ещё %n строки</numerusform>
            <numerusform>... и ещё %n строк</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../undo/undo.cpp" line="-656"/>
        <source>journal entry %1 is passed over, as it cannot be trusted: %2</source>
        <translation>запись журнала %1 пропущена, так как ей нельзя доверять: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>journal entry %1 is passed over, as it cannot be read: %2</source>
        <translation>запись журнала %1 пропущена, так как её не удаётся прочитать: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)</source>
        <translation>
            <numerusform>записи журнала %1 пропущены, так как их не удаётся прочитать или им нельзя доверять (причину покажет zol --history)</numerusform>
            <numerusform>записи журнала %1 пропущены, так как их не удаётся прочитать или им нельзя доверять (причину покажет zol --history)</numerusform>
            <numerusform>записи журнала %1 пропущены, так как их не удаётся прочитать или им нельзя доверять (причину покажет zol --history)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>journal entries %1 are passed over, as they cannot be read (zol --history says why)</source>
        <translation>
            <numerusform>записи журнала %1 пропущены, так как их не удаётся прочитать (причину покажет zol --history)</numerusform>
            <numerusform>записи журнала %1 пропущены, так как их не удаётся прочитать (причину покажет zol --history)</numerusform>
            <numerusform>записи журнала %1 пропущены, так как их не удаётся прочитать (причину покажет zol --history)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its old name %1 is taken</source>
        <translation>его прежнее имя %1 занято</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file left as they were</source>
        <translation>1 файл остался без изменений</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files left as they were</source>
        <translation>
            <numerusform>%n файл остался без изменений</numerusform>
            <numerusform>%n файла остались без изменений</numerusform>
            <numerusform>%n файлов остались без изменений</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: every name is left as it is: the folder is gone</source>
        <translation>%1: все имена остаются как есть: папки больше нет</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>its old name %1 is taken by a file that looks the same</source>
        <translation>его прежнее имя %1 занято файлом, который выглядит так же</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+35"/>
        <source>it is gone: renamed again or removed</source>
        <translation>его больше нет: он снова переименован или удалён</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>another file has this name now</source>
        <translation>теперь это имя у другого файла</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>would rename %1 to %2</source>
        <translation>%1 будет переименован в %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>would remove %1, a second name that a rename cut short left to the file %2</source>
        <translation>будет удалено второе имя %1, оставшееся у файла %2 после прерванного переименования</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it and its old name %1 both hold a file, not proved to be one</source>
        <translation>и это имя, и прежнее имя %1 указывают на файл, но не доказано, что это один и тот же файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>removed %1, a second name that a rename cut short left to the file %2</source>
        <translation>удалено второе имя %1, оставшееся у файла %2 после прерванного переименования</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is left as it is: an empty file, maybe the one that reserved the name when the renaming was cut short, but nothing written down proves it</source>
        <translation>%1 остаётся как есть: это пустой файл, возможно, тот, что занял имя, когда переименование было прервано, но в журнале нет ничего, что бы это подтверждало</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>would remove the empty file %1 that reserved a name</source>
        <translation>будет удалён пустой файл %1, который занимал имя</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>removed the empty file %1 that reserved a name</source>
        <translation>удалён пустой файл %1, который занимал имя</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is left as it is: %2</source>
        <translation>%1 остаётся как есть: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the journal cannot be written (%1): this undo goes on without it</source>
        <translation>не удаётся записать журнал (%1): отмена продолжается без него</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the journal in %1 cannot be written (%2): this undo goes on without it</source>
        <translation>не удаётся записать журнал в %1 (%2): отмена продолжается без него</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The name is put back in %1.</source>
        <translation>Прежнее имя в %1 восстановлено.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are put back in %1.</source>
        <translation>
            <numerusform>В %1 восстановлены прежние имена всех %n файла.</numerusform>
            <numerusform>В %1 восстановлены прежние имена всех %n файлов.</numerusform>
            <numerusform>В %1 восстановлены прежние имена всех %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name is back in %1 already.</source>
        <translation>Прежнее имя в %1 уже восстановлено.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are back in %1 already.</source>
        <translation>
            <numerusform>В %1 уже восстановлены прежние имена всех %n файла.</numerusform>
            <numerusform>В %1 уже восстановлены прежние имена всех %n файлов.</numerusform>
            <numerusform>В %1 уже восстановлены прежние имена всех %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of 1 file would be put back in %2.</source>
        <translation>В %2 прежнее имя будет возвращено %1 из 1 файла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of 1 file put back in %2.</source>
        <translation>В %2 прежнее имя возвращено %1 из 1 файла.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 of %n files would be put back in %2.</source>
        <translation>
            <numerusform>В %2 прежние имена будут возвращены %1 из %n файла.</numerusform>
            <numerusform>В %2 прежние имена будут возвращены %1 из %n файлов.</numerusform>
            <numerusform>В %2 прежние имена будут возвращены %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2.</source>
        <translation>
            <numerusform>В %2 прежние имена возвращены %1 из %n файла.</numerusform>
            <numerusform>В %2 прежние имена возвращены %1 из %n файлов.</numerusform>
            <numerusform>В %2 прежние имена возвращены %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %n files would be put back in %2</source>
        <translation>
            <numerusform>В %2 прежние имена будут возвращены %1 из %n файла</numerusform>
            <numerusform>В %2 прежние имена будут возвращены %1 из %n файлов</numerusform>
            <numerusform>В %2 прежние имена будут возвращены %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2</source>
        <translation>
            <numerusform>В %2 прежние имена возвращены %1 из %n файла</numerusform>
            <numerusform>В %2 прежние имена возвращены %1 из %n файлов</numerusform>
            <numerusform>В %2 прежние имена возвращены %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the other had its old name already.</source>
        <translation>%1; у оставшегося файла прежнее имя уже было.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1; the other %n had their old names already.</source>
        <translation>
            <numerusform>%1; у остальных %n файла прежние имена уже были.</numerusform>
            <numerusform>%1; у остальных %n файлов прежние имена уже были.</numerusform>
            <numerusform>%1; у остальных %n файлов прежние имена уже были.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the renaming in %1 is still running; undo it once it has ended</source>
        <translation>переименование в %1 ещё выполняется; отмените его, когда оно завершится</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another undo is running; try again once it has ended</source>
        <translation>выполняется другая отмена; повторите попытку, когда она завершится</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a renaming is still writing the journal; undo once it has ended</source>
        <translation>переименование ещё записывает журнал; выполните отмену, когда оно завершится</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the journal cannot be read: %1</source>
        <translation>не удаётся прочитать журнал: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the journal in %1 cannot be read: %2</source>
        <translation>не удаётся прочитать журнал в %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the renaming in %1 at %2 could not be written down (%3) and cannot be undone</source>
        <translation>переименование в %1, выполненное %2, не удалось записать в журнал (%3), и отменить его нельзя</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is nothing else to undo</source>
        <translation>больше нечего отменять</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the entry before it is #%1, %2 in %3 at %4; to take it back, name its folder: zol --undo %3</source>
        <translation>предыдущая запись — #%1: %2 в %3, %4; чтобы отменить её, укажите её папку: zol --undo %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>there is nothing to undo in %1</source>
        <translation>в %1 нечего отменять</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is nothing to undo</source>
        <translation>нечего отменять</translation>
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
        <translation>тип неизвестен</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not renamed: the volume (%1) offers no rename that is sure not to replace a file.</source>
        <translation>Не переименовано: том (%1) не поддерживает переименование, которое гарантированно не заменит файл.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1. The file now has both names: %2 and %3.</source>
        <translation>%1. Теперь у файла оба имени: %2 и %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not renamed: the volume (%1) answered &quot;%2&quot; to a hard link, so no rename on it is sure not to replace a file.</source>
        <translation>Не переименовано: том (%1) ответил &quot;%2&quot; на создание жёсткой ссылки, поэтому ни одно переименование на нём не гарантирует, что файл не будет заменён.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The volume does not allow the name &quot;%1&quot;.</source>
        <translation>Том не допускает имя &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The volume does not allow the name &quot;%1&quot;: it holds names of ASCII characters only.</source>
        <translation>Том не допускает имя &quot;%1&quot;: на нём допустимы только имена из символов ASCII.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume does not allow the name &quot;%1&quot;: it is longer than the %2 characters a name there may have.</source>
        <translation>Том не допускает имя &quot;%1&quot;: оно длиннее %2 символов, допустимых для имени на этом томе.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder is full: the volume has no room for another name in it.</source>
        <translation>Папка переполнена: том не может вместить в ней ещё одно имя.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1. An empty file is left at %2.</source>
        <translation>%1. По пути %2 остался пустой файл.</translation>
    </message>
</context>
<context>
    <name>frmZOL</name>
    <message>
        <location filename="../../ui/create_controls.cpp" line="+108"/>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show S&amp;HR</source>
        <translation>&amp;Все файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show system, hidden, read-only files</source>
        <translation>Показывать системные, скрытые и доступные только для чтения файлы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>О&amp;кно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;fresh</source>
        <translation>Обнови&amp;ть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out</source>
        <translation>&amp;О ZOL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Rename</source>
        <translation>Одиночное переименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conf&amp;irm</source>
        <translation>&amp;Запрос</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chek &amp;Extension</source>
        <translation>Оставить &amp;расш.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep old ext. to renamed files</source>
        <translation>Сохранять прежнее расширение у переименованных файлов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Content</source>
        <translation>Прос&amp;мотр</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Re&amp;name</source>
        <translation>Пере&amp;им.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old name</source>
        <translation>Старое имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New full name</source>
        <translation>Полное новое имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WARN</source>
        <translation>Занято</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Multiple Rename</source>
        <translation>Массовое переименование</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;ubtract</source>
        <translation>У&amp;брать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Доб.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change</source>
        <translation>&amp;Номера</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go!</source>
        <translation>&amp;Пуск!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digits:</source>
        <translation>Цифр:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <location filename="../../ui/frmzol.cpp" line="+82"/>
        <source>ZOL is already running!</source>
        <translation>ZOL уже запущен!</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>ZOL - Tramblet</source>
        <translation>ZOL - Tramblet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright 2026, zol@example.org</source>
        <translation>Авторские права 2026, zol@example.org</translation>
    </message>
</context>
<context>
    <name>zol::WarningLabel</name>
    <message>
        <location filename="../../controls/warning_label.cpp" line="+56"/>
        <source>WARN!</source>
        <translation>Занято!</translation>
    </message>
</context>
</TS>
