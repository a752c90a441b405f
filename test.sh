    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

!    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

q    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

:    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

X    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

D    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

A    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

A    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

U    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

B    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

C    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

I    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

{    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

B    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

A    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

H    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

_    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

U    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

C    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

E    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

[    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

]    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

}    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

&    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

&    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

F    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

U    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

{    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

:    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

}    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

F    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

U    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

*    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

:    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

[    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

]    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

>    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

&    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

{    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

E    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

C    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

N    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

D    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

@    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

:    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

E    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

C    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

N    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

D    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

}    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

_    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

:    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

#    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

,    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

q    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

8    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

4    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

4    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

j    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

\    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

E    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

|    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

|    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

?    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

v    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

8    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

1    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

4    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

x    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

2    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

4    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

j    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

\    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

w    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

|    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

|    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

?    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

=    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

E    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

C    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

N    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

D    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

m    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

_    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

F    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

U    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

L    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

;    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

D    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

k    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

y    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

b    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

d    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

F    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

n    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

g    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

R    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

T    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

p    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

/    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

u    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

z    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

.    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

6    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

0    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

f    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

i    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

e    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

c    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

h    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

o    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

A    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

l    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

:    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

$    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

(    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

E    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

C    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

O    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

N    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

D    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

S    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

-    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

a    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

r    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

t    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

)    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

     cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

s    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

"    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)


    cd "$ROOT/build"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

