"""The tests' process work: programs run and held to their outcome,
compiles expected to pass or fail, consumer builds, debugger sessions,
checks of the docs and the pictures."""
