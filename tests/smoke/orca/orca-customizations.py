# Loaded by the Orca that tests/smoke/screen_reader.sh starts, from that test's own home.
# The test reads what Orca would speak from Orca's debug log while Orca runs, so the log
# is written line by line instead of in blocks.
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
