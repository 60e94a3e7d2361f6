; The setup program of the demo "Žabí skok", made as such setup programs are: it asks for the
; folder (below Program Files), installs the game, files an uninstall entry and writes an
; uninstaller. Run from the game's folder, that uninstaller copies itself into the temporary
; folder, starts the copy and ends, so that the copy can delete the uninstaller's own file.
; makensis -INPUTCHARSET UTF8 -DKIT_PROGRAM=<kit_program.exe> -DOUT=<setup.exe> zaba_setup.nsi
Unicode true
RequestExecutionLevel admin
Name "Žabí skok"
; Plain captions, so that the tests find the windows by title whatever the display's fonts.
Caption "Zabi skok Setup"
UninstallCaption "Zabi skok Uninstall"
OutFile "${OUT}"
!define MAKER_FOLDER "$PROGRAMFILES\Kvák Studio"
InstallDir "${MAKER_FOLDER}\Žabí skok"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Žabí skok"
AutoCloseWindow true
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetOutPath "$INSTDIR"
  File "/oname=ZABA.EXE" "${KIT_PROGRAM}"
  WriteUninstaller "$INSTDIR\Odinstalovat Žabí skok.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Žabí skok (demo)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Odinstalovat Žabí skok.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
SectionEnd

Section Uninstall
  SetAutoClose true
  Delete "$INSTDIR\ZABA.EXE"
  Delete "$INSTDIR\Odinstalovat Žabí skok.exe"
  RMDir "$INSTDIR"
  RMDir "${MAKER_FOLDER}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
