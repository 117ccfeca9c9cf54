#!/bin/sh
# Runs a Windows program in a Windows of the build's own, which Wine makes on first use.
# usage: wine.sh WINEPREFIX PROGRAM [ARGUMENTS]
# Without a debugger a crashing program ends with status 0, so there is none. Nor may Wine install its browser or menus.
export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d'
shift
exec wine "$@"
