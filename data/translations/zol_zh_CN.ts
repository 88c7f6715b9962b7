<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BatchRename</name>
    <message>
        <location filename="../../rename/handlers/batch_rename.cpp" line="+25"/>
        <source>Cant change filenames in Windows folder!</source>
        <translation>不能更改 Windows 文件夹中的文件名！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cant change filenames in Windows System folder!</source>
        <translation>不能更改 Windows 系统文件夹中的文件名！</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No files or Data missing!</source>
        <translation>没有文件或缺少数据！</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>=== ADD ===<byte value="xd"/>
Add to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== 添加 ===<byte value="xd"/>
为 %1 中的所有名称<byte value="xd"/>
添加前缀“%2”？</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>=== CHANGE ===<byte value="xd"/>
Change all names in %1<byte value="xd"/>
to »%2« + counter?<byte value="xd"/>
Digits: %3</source>
        <translation>=== 编号 ===<byte value="xd"/>
将 %1 中的所有名称<byte value="xd"/>
改为“%2”+ 计数器？<byte value="xd"/>
位数：%3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>=== SUBTRACT ===<byte value="xd"/>
Subtract to all names in %1<byte value="xd"/>
the prefix »%2« ?</source>
        <translation>=== 移除 ===<byte value="xd"/>
从 %1 中的所有名称<byte value="xd"/>
移除前缀“%2”？</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../ui/command_line.cpp" line="+46"/>
        <source>Renames the files of one folder.</source>
        <translation>重命名一个文件夹中的文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a folder, open the home folder instead of the program&apos;s own.</source>
        <translation>未指定文件夹时，打开主文件夹，而不是程序所在的文件夹。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the names of the last batch or rename not yet undone (the last made in the folder, when one is named), and open no window.</source>
        <translation>恢复最近一次尚未撤销的批量重命名或重命名之前的名称（如果指定了文件夹，则为该文件夹中的最近一次），不打开窗口。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List the batches and renames that can be undone, and open no window.</source>
        <translation>列出可以撤销的批量重命名和重命名，不打开窗口。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --undo: say what it would do, and change nothing.</source>
        <translation>与 --undo 一起使用：说明将会执行的操作，但不做任何更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder to open, or to undo in.</source>
        <translation>要打开的文件夹，或要在其中撤销的文件夹。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[folder]</source>
        <comment>the argument in the help&apos;s usage line</comment>
        <translation>[文件夹]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Only one folder can be opened.</source>
        <translation>只能打开一个文件夹。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--undo and --history go one at a time.</source>
        <translation>--undo 和 --history 不能同时使用。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--dry-run goes with --undo.</source>
        <translation>--dry-run 只能与 --undo 一起使用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--history takes no folder.</source>
        <translation>--history 不接受文件夹参数。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>无法打开文件夹 %1：%2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../fs/file_identity.cpp" line="+149"/>
        <source>%1 is not renamed: another program has put a file in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a folder in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a FIFO in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个 FIFO。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a socket in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个套接字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1 is not renamed: another program has put a device in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个设备。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not renamed: another program has put a symbolic link in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个符号链接。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not renamed: another program has put not a file in its place.</source>
        <translation>%1 未重命名：另一个程序已在它的位置放置了一个不是文件的对象。</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <location filename="../../rename/handlers/file_selection.cpp" line="+63"/>
        <source>DELETE FILE?<byte value="xd"/>
%1</source>
        <translation>删除文件？<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../../undo/undo.cpp" line="+143"/>
        <source>still running</source>
        <translation>仍在运行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>已中断</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every file done</source>
        <translation>所有文件已完成</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subtract</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>subtract %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change</source>
        <translation>编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change %1</source>
        <translation>编号 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rename %1</source>
        <translation>重命名 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>undo of #%1</source>
        <translation>撤销 #%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+552"/>
        <source>the journal holds no batch or rename</source>
        <translation>日志中没有批量重命名或重命名记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-  %1  %2  %3  not written down, cannot be undone: %4</source>
        <translation>-  %1  %2  %3  未记入日志，无法撤销：%4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1  not trusted: %2</source>
        <translation>%1  不可信：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  cannot be read: %2</source>
        <translation>%1  无法读取：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1  %2  %3  %4  %5  %6  undone</source>
        <translation>#%1  %2  %3  %4  %5  %6  已撤销</translation>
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
        <translation>此批量重命名将无法撤销：ZOL 没有可以存放日志的主文件夹（%1）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).</source>
        <translation>此重命名将无法撤销：ZOL 没有可以存放日志的主文件夹（%1）。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This batch cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>此批量重命名将无法撤销：ZOL 无法在 %1 中写入日志（%2）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rename cannot be undone: ZOL cannot write its journal in %1 (%2).</source>
        <translation>此重命名将无法撤销：ZOL 无法在 %1 中写入日志（%2）。</translation>
    </message>
    <message>
        <location filename="../../fs/file_identity.cpp" line="-27"/>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，而不是文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a FIFO, not a file</source>
        <translation>它是 FIFO，而不是文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>它是套接字，而不是文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>它是设备，而不是文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a symbolic link, not a file</source>
        <translation>它是符号链接，而不是文件</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>it is not a file, not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <location filename="../../fs/journal_folder.cpp" line="+46"/>
        <source>the folder is a symbolic link, not a folder of its own</source>
        <translation>该文件夹是符号链接，而不是独立的文件夹</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder belongs to another user</source>
        <translation>该文件夹属于其他用户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in the folder</source>
        <translation>其他用户可以写入该文件夹</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>it belongs to another user</source>
        <translation>该文件属于其他用户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>others may write in it</source>
        <translation>其他用户可以写入该文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file has another name too (a hard link)</source>
        <translation>该文件还有另一个名称（硬链接）</translation>
    </message>
    <message>
        <location filename="../../fs/journal_lock.cpp" line="+44"/>
        <source>the %1 in it is not a file</source>
        <translation>其中的 %1 不是文件</translation>
    </message>
    <message>
        <location filename="../../fs/journal_reader.cpp" line="+42"/>
        <source>its number is out of the range of entries (up to %1)</source>
        <translation>其编号超出了条目的编号范围（最大为 %1）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>it is larger than the %1 MB the journal keeps</source>
        <translation>它超过了日志保存的上限 %1 MB</translation>
    </message>
    <message>
        <location filename="../../fs/journal_records.cpp" line="+192"/>
        <location line="+134"/>
        <source>it does not begin as a journal entry</source>
        <translation>它的开头不是日志条目的格式</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>line %1 comes after the entry&apos;s end</source>
        <translation>第 %1 行位于条目结尾之后</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>line %1 gives no full path of a folder</source>
        <translation>第 %1 行没有给出文件夹的完整路径</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1 names something other than a file of its folder</source>
        <translation>第 %1 行指向的不是其文件夹中的文件</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>line %1 is not a record this program writes</source>
        <translation>第 %1 行不是本程序写入的记录</translation>
    </message>
    <message>
        <location filename="../../fs/journal_writer.cpp" line="+174"/>
        <source>an undo is running</source>
        <translation>正在进行撤销</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no entry can be numbered after %1: move that file away</source>
        <translation>%1 之后无法再为条目编号：请将该文件移走</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>an entry of the journal may take at most %1 MB</source>
        <translation>一个日志条目最多只能占用 %1 MB</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <location filename="../../names/bare_name.cpp" line="+22"/>
        <source>A file name cannot contain &quot;/&quot;: it would move the file into another folder.</source>
        <translation>文件名不能包含 &quot;/&quot;：这会把文件移到另一个文件夹中。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A file name cannot contain the character NUL (U+0000).</source>
        <translation>文件名不能包含 NUL 字符（U+0000）。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A file cannot be named &quot;%1&quot;: that name stands for a folder.</source>
        <translation>文件不能命名为 &quot;%1&quot;：该名称表示文件夹。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../platform/application_start.cpp" line="+76"/>
        <source>zol: needs a desktop session to open its window, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>zol: 需要桌面会话才能打开窗口，但 DISPLAY 和 WAYLAND_DISPLAY 均未设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zol: needs a desktop session to open its window, and no display answers at the DISPLAY or WAYLAND_DISPLAY set</source>
        <translation>zol: 需要桌面会话才能打开窗口，但所设置的 DISPLAY 或 WAYLAND_DISPLAY 上没有显示器响应</translation>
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
        <translation>关于 ZOL</translation>
    </message>
</context>
<context>
    <name>SingleRename</name>
    <message>
        <location filename="../../rename/handlers/single_rename.cpp" line="+24"/>
        <source>WARN! the name is taken</source>
        <translation>警告！该名称已被占用</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The new name %1 has no name before its extension, so the file would be hidden. Type a name, or turn &quot;Chek Extension&quot; off to give the file a name that begins with a dot.</source>
        <translation>新名称 %1 在扩展名之前没有名称，因此文件将被隐藏。请输入名称，或关闭 &quot;保留扩展名&quot;，以便为文件指定以点开头的名称。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rename file?</source>
        <translation>重命名文件？</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 The file is now named %2.</source>
        <translation>%1 该文件现在的名称为 %2。</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../names/failure.cpp" line="+22"/>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted system call</source>
        <translation>被中断的系统调用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device or address</source>
        <translation>没有那个设备或地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argument list too long</source>
        <translation>参数列表过长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad file descriptor</source>
        <translation>错误的文件描述符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource temporarily unavailable</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot allocate memory</source>
        <translation>无法分配内存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad address</source>
        <translation>错误的地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block device required</source>
        <translation>需要块设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid cross-device link</source>
        <translation>无效的跨设备链接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such device</source>
        <translation>没有那个设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files in system</source>
        <translation>系统中打开的文件过多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inappropriate ioctl for device</source>
        <translation>对设备不适当的 ioctl 操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file busy</source>
        <translation>文本文件忙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal seek</source>
        <translation>非法 seek 操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many links</source>
        <translation>过多的链接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken pipe</source>
        <translation>断开的管道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numerical result out of range</source>
        <translation>数值结果超出范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource deadlock avoided</source>
        <translation>已避免资源死锁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locks available</source>
        <translation>没有可用的锁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function not implemented</source>
        <translation>函数未实现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory not empty</source>
        <translation>目录非空</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>符号连接的层数过多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data available</source>
        <translation>没有可用的数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer expired</source>
        <translation>计时器超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link has been severed</source>
        <translation>链接已有服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error on send</source>
        <translation>发送时出现通讯错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol error</source>
        <translation>协议错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad message</source>
        <translation>错误的消息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value too large for defined data type</source>
        <translation>对已定义的数据类型来说值过大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>无效或不完整的多字节字符或宽字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object is remote</source>
        <translation>对象是远程的</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported</source>
        <translation>不支持的操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is down</source>
        <translation>网络已关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network dropped connection on reset</source>
        <translation>重置时断开网络连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software caused connection abort</source>
        <translation>由软件导致的连接断开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection reset by peer</source>
        <translation>连接被对方重设</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No buffer space available</source>
        <translation>没有可用的缓冲区空间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport endpoint is not connected</source>
        <translation>传输端点尚未连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot send after transport endpoint shutdown</source>
        <translation>无法在传输端点关闭以后发送</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection refused</source>
        <translation>拒绝连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host is down</source>
        <translation>主机关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No route to host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stale file handle</source>
        <translation>过旧的文件控柄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structure needs cleaning</source>
        <translation>结构需要清理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote I/O error</source>
        <translation>远程 I/O 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘限额</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No medium found</source>
        <translation>找不到介质</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong medium type</source>
        <translation>错误的介质类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required key not available</source>
        <translation>需要的关键字不存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has expired</source>
        <translation>关键字已过期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key has been revoked</source>
        <translation>键值已取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key was rejected by service</source>
        <translation>键值被服务所拒绝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory page has hardware error</source>
        <translation>内存分页有硬件错误</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <location filename="../../ui/program.cpp" line="+63"/>
        <source>... and %n more</source>
        <translation>
            <numerusform>……还有 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../undo/undo.cpp" line="-656"/>
        <source>journal entry %1 is passed over, as it cannot be trusted: %2</source>
        <translation>已跳过日志条目 %1，因为它不可信：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>journal entry %1 is passed over, as it cannot be read: %2</source>
        <translation>已跳过日志条目 %1，因为无法读取它：%2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)</source>
        <translation>
            <numerusform>已跳过日志条目 %1，因为它们无法读取或不可信（zol --history 会说明原因）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>journal entries %1 are passed over, as they cannot be read (zol --history says why)</source>
        <translation>
            <numerusform>已跳过日志条目 %1，因为无法读取它们（zol --history 会说明原因）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its old name %1 is taken</source>
        <translation>其原名称 %1 已被占用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file left as they were</source>
        <translation>1 个文件保持原样</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n files left as they were</source>
        <translation>
            <numerusform>%n 个文件保持原样</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: every name is left as it is: the folder is gone</source>
        <translation>%1：所有名称保持原样：该文件夹已不存在</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>its old name %1 is taken by a file that looks the same</source>
        <translation>其原名称 %1 已被一个看起来相同的文件占用</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+35"/>
        <source>it is gone: renamed again or removed</source>
        <translation>它已不存在：已被再次重命名或删除</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>another file has this name now</source>
        <translation>现在另一个文件使用了此名称</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>would rename %1 to %2</source>
        <translation>将把 %1 重命名为 %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>would remove %1, a second name that a rename cut short left to the file %2</source>
        <translation>将删除被中断的重命名给文件 %2 留下的第二个名称 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it and its old name %1 both hold a file, not proved to be one</source>
        <translation>它和其原名称 %1 都指向一个文件，但无法证明是同一个文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>removed %1, a second name that a rename cut short left to the file %2</source>
        <translation>已删除被中断的重命名给文件 %2 留下的第二个名称 %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is left as it is: an empty file, maybe the one that reserved the name when the renaming was cut short, but nothing written down proves it</source>
        <translation>%1 保持原样：这是一个空文件，可能是重命名被中断时用来预留名称的文件，但没有任何记录能证明这一点</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>would remove the empty file %1 that reserved a name</source>
        <translation>将删除用来预留名称的空文件 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>removed the empty file %1 that reserved a name</source>
        <translation>已删除用来预留名称的空文件 %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is left as it is: %2</source>
        <translation>%1 保持原样：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the journal cannot be written (%1): this undo goes on without it</source>
        <translation>无法写入日志（%1）：本次撤销将在不写日志的情况下继续</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the journal in %1 cannot be written (%2): this undo goes on without it</source>
        <translation>无法写入 %1 中的日志（%2）：本次撤销将在不写日志的情况下继续</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The name is put back in %1.</source>
        <translation>已在 %1 中恢复原名称。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are put back in %1.</source>
        <translation>
            <numerusform>已在 %1 中恢复全部 %n 个原名称。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name is back in %1 already.</source>
        <translation>%1 中的名称已经是原名称。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>All %n names are back in %1 already.</source>
        <translation>
            <numerusform>%1 中的全部 %n 个名称已经是原名称。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of 1 file would be put back in %2.</source>
        <translation>将在 %2 中为 1 个文件中的 %1 个恢复原名称。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of 1 file put back in %2.</source>
        <translation>已在 %2 中为 1 个文件中的 %1 个恢复原名称。</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 of %n files would be put back in %2.</source>
        <translation>
            <numerusform>将在 %2 中为 %n 个文件中的 %1 个恢复原名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2.</source>
        <translation>
            <numerusform>已在 %2 中为 %n 个文件中的 %1 个恢复原名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %n files would be put back in %2</source>
        <translation>
            <numerusform>将在 %2 中为 %n 个文件中的 %1 个恢复原名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %n files put back in %2</source>
        <translation>
            <numerusform>已在 %2 中为 %n 个文件中的 %1 个恢复原名称</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the other had its old name already.</source>
        <translation>%1；另一个文件已经是原名称。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1; the other %n had their old names already.</source>
        <translation>
            <numerusform>%1；其余 %n 个文件已经是原名称。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the renaming in %1 is still running; undo it once it has ended</source>
        <translation>%1 中的重命名仍在进行；请在其结束后再撤销</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another undo is running; try again once it has ended</source>
        <translation>另一个撤销正在进行；请在其结束后重试</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a renaming is still writing the journal; undo once it has ended</source>
        <translation>某个重命名仍在写入日志；请在其结束后再撤销</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the journal cannot be read: %1</source>
        <translation>无法读取日志：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the journal in %1 cannot be read: %2</source>
        <translation>无法读取 %1 中的日志：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the renaming in %1 at %2 could not be written down (%3) and cannot be undone</source>
        <translation>%2 在 %1 中进行的重命名未能记入日志（%3），无法撤销</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is nothing else to undo</source>
        <translation>没有其他可撤销的操作</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the entry before it is #%1, %2 in %3 at %4; to take it back, name its folder: zol --undo %3</source>
        <translation>它之前的条目是 #%1：%4 在 %3 中%2；要撤销该条目，请指定其文件夹：zol --undo %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>there is nothing to undo in %1</source>
        <translation>%1 中没有可撤销的操作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <comment>a folder, and why it cannot be looked at</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <location filename="../../fs/volume_ways.cpp" line="+69"/>
        <source>type unknown</source>
        <translation>类型未知</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not renamed: the volume (%1) offers no rename that is sure not to replace a file.</source>
        <translation>未重命名：该卷（%1）不提供能确保不替换文件的重命名方式。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1. The file now has both names: %2 and %3.</source>
        <translation>%1。该文件现在同时具有两个名称：%2 和 %3。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not renamed: the volume (%1) answered &quot;%2&quot; to a hard link, so no rename on it is sure not to replace a file.</source>
        <translation>未重命名：该卷（%1）对创建硬链接的回应是 &quot;%2&quot;，因此在该卷上没有任何重命名能确保不替换文件。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The volume does not allow the name &quot;%1&quot;.</source>
        <translation>该卷不允许使用名称 &quot;%1&quot;。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The volume does not allow the name &quot;%1&quot;: it holds names of ASCII characters only.</source>
        <translation>该卷不允许使用名称 &quot;%1&quot;：它只接受由 ASCII 字符组成的名称。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume does not allow the name &quot;%1&quot;: it is longer than the %2 characters a name there may have.</source>
        <translation>该卷不允许使用名称 &quot;%1&quot;：它超过了该卷上名称允许的 %2 个字符。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder is full: the volume has no room for another name in it.</source>
        <translation>文件夹已满：该卷无法在其中再容纳一个名称。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1. An empty file is left at %2.</source>
        <translation>%1。%2 处留下了一个空文件。</translation>
    </message>
</context>
<context>
    <name>frmZOL</name>
    <message>
        <location filename="../../ui/create_controls.cpp" line="+108"/>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ZOL</source>
        <translation>ZOL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show S&amp;HR</source>
        <translation>显示全部(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show system, hidden, read-only files</source>
        <translation>显示系统文件、隐藏文件和只读文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p</source>
        <translation>停止(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;fresh</source>
        <translation>刷新(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out</source>
        <translation>关于(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Rename</source>
        <translation>单个重命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conf&amp;irm</source>
        <translation>确认(&amp;I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chek &amp;Extension</source>
        <translation>保留扩展名(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep old ext. to renamed files</source>
        <translation>为重命名的文件保留原扩展名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Content</source>
        <translation>查看内容(&amp;V)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Re&amp;name</source>
        <translation>重命名(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old name</source>
        <translation>原名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New full name</source>
        <translation>新完整名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WARN</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Multiple Rename</source>
        <translation>批量重命名</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;ubtract</source>
        <translation>移除(&amp;U)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>加(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change</source>
        <translation>编号(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go!</source>
        <translation>开始(&amp;G)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digits:</source>
        <translation>位数：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <location filename="../../ui/frmzol.cpp" line="+82"/>
        <source>ZOL is already running!</source>
        <translation>ZOL 已在运行！</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>ZOL - Tramblet</source>
        <translation>ZOL - Tramblet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright 2026, zol@example.org</source>
        <translation>版权所有 2026，zol@example.org</translation>
    </message>
</context>
<context>
    <name>zol::WarningLabel</name>
    <message>
        <location filename="../../controls/warning_label.cpp" line="+56"/>
        <source>WARN!</source>
        <translation>警告！</translation>
    </message>
</context>
</TS>
