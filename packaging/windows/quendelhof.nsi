; The Windows installer: a per-user installation without administrator rights, a Start-menu
; entry, an entry in the installed-programs list and an uninstaller that leaves nothing behind.
; Built by scripts/windows-package.sh, which passes VERSION, STAGE (the folder of the files to
; install), OUTFILE, SIZE_KB and ICON with -D.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendelhof"

Name "Quendelhof"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quendelhof"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Quendelhof"
VIAddVersionKey /LANG=0 "FileDescription" "Quendelhof Installation"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT-Lizenz"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${STAGE}\quendelhof.exe"
    File "${STAGE}\LIESMICH.txt"
    ; Every file the program brings, and nothing else: pictures a player adds to the folder stay.
    File "${STAGE}\blank.bmp"
    File "${STAGE}\blank2.bmp"
    File "${STAGE}\0.bmp"
    File "${STAGE}\1.bmp"
    File "${STAGE}\2.bmp"
    File "${STAGE}\3.bmp"
    File "${STAGE}\4.bmp"
    File "${STAGE}\5.bmp"
    File "${STAGE}\6.bmp"
    File "${STAGE}\7.bmp"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The program reads its pictures from its working folder; the shortcut starts it there,
    ; which is the output path at the time the shortcut is made.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Quendelhof.lnk" "$INSTDIR\quendelhof.exe" "" "$INSTDIR\quendelhof.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quendelhof"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Das Quendelhof-Team"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quendelhof.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Quendelhof.lnk"
    Delete "$INSTDIR\quendelhof.exe"
    Delete "$INSTDIR\LIESMICH.txt"
    Delete "$INSTDIR\blank.bmp"
    Delete "$INSTDIR\blank2.bmp"
    Delete "$INSTDIR\0.bmp"
    Delete "$INSTDIR\1.bmp"
    Delete "$INSTDIR\2.bmp"
    Delete "$INSTDIR\3.bmp"
    Delete "$INSTDIR\4.bmp"
    Delete "$INSTDIR\5.bmp"
    Delete "$INSTDIR\6.bmp"
    Delete "$INSTDIR\7.bmp"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: a folder that still holds a player's own files stays with them.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
