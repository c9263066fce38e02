"""The process work of the tests, run by ctest:

    python3 tests/corredor CONFIGURATION CASE [ARGUMENTS...]

CONFIGURATION is the JSON file the build writes (tests/corredor.json in the
build tree): where the tools, the programs and the build are.  CASE names
a module of this package; each reads its expectations from the data files
beside the programs it runs.  Exit status 0 when the case holds, 1 when it
does not (saying why), 77 when it is skipped (saying why)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True

from corredor.principal import principal  # noqa: E402

sys.exit(principal(sys.argv[1:]))
