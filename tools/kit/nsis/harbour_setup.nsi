; The bootstrap setup program of the demo "Harbour Pilot": it asks nothing, unpacks the real
; setup program into the temporary folder, starts it and ends at once.
; makensis -INPUTCHARSET UTF8 -DSTAGE2=<harbour_stage2.exe> -DOUT=<setup.exe> harbour_setup.nsi
Unicode true
RequestExecutionLevel user
Name "Harbour Pilot"
OutFile "${OUT}"
SilentInstall silent
!define UNPACKED "$TEMP\Harbour Pilot Setup"

Section
  SetOutPath "${UNPACKED}"
  File "/oname=HPSETUP.EXE" "${STAGE2}"
  Exec '"${UNPACKED}\HPSETUP.EXE"'
SectionEnd
