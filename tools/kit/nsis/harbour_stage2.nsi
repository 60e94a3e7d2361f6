; The second stage of the "Harbour Pilot" setup, started from the temporary folder by the
; bootstrap on the CD: it asks for the folder, installs the game, records the folder in the maker's
; key, files an uninstall entry with an uninstaller and, as its last step, offers to start the
; game it installed.
; makensis -INPUTCHARSET UTF8 -DKIT_PROGRAM=<kit_program.exe> -DOUT=<stage2.exe> harbour_stage2.nsi
Unicode true
RequestExecutionLevel admin
Name "Harbour Pilot"
Caption "Harbour Pilot Setup"
UninstallCaption "Harbour Pilot Uninstall"
OutFile "${OUT}"
InstallDir "C:\Games\Harbour Pilot"
!define MAKER_KEY "Software\Tidewater"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Harbour Pilot"
AutoCloseWindow true
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetOutPath "$INSTDIR"
  File "/oname=HARBOUR.EXE" "${KIT_PROGRAM}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${MAKER_KEY}\Harbour Pilot" "Path" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Harbour Pilot"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
SectionEnd

Function .onInstSuccess
  MessageBox MB_YESNO "Start Harbour Pilot now?" IDNO done
  Exec '"$INSTDIR\HARBOUR.EXE"'
  done:
FunctionEnd

Section Uninstall
  SetAutoClose true
  Delete "$INSTDIR\HARBOUR.EXE"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${MAKER_KEY}\Harbour Pilot"
  DeleteRegKey /ifempty HKLM "${MAKER_KEY}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
