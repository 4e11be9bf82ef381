; The Windows installer of Ligomat, built by scripts/windows:
;   makensis -DWERSJA=1.3 -DWERSJA_PLIKU=1.3.0.0 -DETAP=<stage folder> -DPLIKI=<list of files>
;            -DWYJSCIE=<installer.exe> ligomat.nsi
; WERSJA is the project's version, ETAP the folder laid out as the install folder is (bin\, plugins\,
; translations\, share\), PLIKI the .nsh scripts/windows writes from that folder with two macros,
; PlikiLigomatu (installs every file) and UsunPlikiLigomatu (deletes exactly those files and then
; their folders, if empty). Listing the files, rather than removing the install folder whole, keeps
; the uninstaller from deleting anything a user put there. WERSJA_PLIKU is the version as the four
; numbers Windows shows in the installer's file properties.
;
; Per user: no administrator rights, the program in %LOCALAPPDATA%\Programs\Ligomat, its uninstall
; entry under HKCU. The shortcut starts the program in Documents, so results land in
; Documents\Terminarze, which stays when Ligomat is removed: those are the user's files.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!macro Wymagane NAZWA_DEFINICJI
  !ifndef ${NAZWA_DEFINICJI}
    !error "Brak -D${NAZWA_DEFINICJI}=: makensis uruchamia scripts/windows, które podaje WERSJA, WERSJA_PLIKU, ETAP, PLIKI i WYJSCIE"
  !endif
!macroend
!insertmacro Wymagane WERSJA
!insertmacro Wymagane WERSJA_PLIKU
!insertmacro Wymagane ETAP
!insertmacro Wymagane PLIKI
!insertmacro Wymagane WYJSCIE

!define NAZWA "Ligomat"
!define WYDAWCA "Ligomat"
!define KLUCZ_DEINSTALACJI "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ligomat"
!define DEINSTALATOR "odinstaluj.exe"
!define IKONA "share\ligomat\ligomat.ico"
!define SKROT "$SMPROGRAMS\${NAZWA}.lnk"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "${PLIKI}"

Name "${NAZWA} ${WERSJA}"
OutFile "${WYJSCIE}"
InstallDir "$LOCALAPPDATA\Programs\${NAZWA}"
; A reinstall offers the folder of the installed copy.
InstallDirRegKey HKCU "${KLUCZ_DEINSTALACJI}" "InstallLocation"
BrandingText "${NAZWA} ${WERSJA}"

VIProductVersion "${WERSJA_PLIKU}"
VIAddVersionKey /LANG=1045 "ProductName" "${NAZWA}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${WERSJA}"
VIAddVersionKey /LANG=1045 "FileVersion" "${WERSJA}"
VIAddVersionKey /LANG=1045 "CompanyName" "${WYDAWCA}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu ${NAZWA}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "${WYDAWCA}"

!define MUI_ICON "${ETAP}\${IKONA}"
!define MUI_UNICON "${ETAP}\${IKONA}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom program ${NAZWA}"
!define MUI_FINISHPAGE_RUN_FUNCTION UruchomLigomat

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; As the shortcut does: in Documents, where the program makes its Terminarze folder.
Function UruchomLigomat
  SetOutPath "$DOCUMENTS"
  Exec '"$INSTDIR\bin\ligomat.exe"'
FunctionEnd

Section "Ligomat" SekcjaLigomatu
  SectionIn RO
  SetShellVarContext current

  ; Another version installed here goes first, through its own uninstaller, which knows its own
  ; files: a file the new version no longer has would otherwise stay behind for good.
  ReadRegStr $0 HKCU "${KLUCZ_DEINSTALACJI}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${DEINSTALATOR}"
    DetailPrint "Usuwam poprzednią wersję z $0"
    ; _= keeps the uninstaller in place and makes ExecWait wait for it to finish.
    ExecWait '"$0\${DEINSTALATOR}" /S _?=$0' $1
    ${If} $1 != 0
      Abort "Nie udało się usunąć poprzedniej wersji (kod $1)."
    ${EndIf}
    Delete "$0\${DEINSTALATOR}"
    RMDir "$0"
  ${EndIf}

  !insertmacro PlikiLigomatu
  WriteUninstaller "$INSTDIR\${DEINSTALATOR}"

  SetOutPath "$DOCUMENTS"
  CreateShortcut "${SKROT}" "$INSTDIR\bin\ligomat.exe" "" "$INSTDIR\${IKONA}" 0 SW_SHOWNORMAL "" \
    "Losowanie terminarzy rozgrywek ligowych"

  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "DisplayName" "${NAZWA}"
  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "DisplayVersion" "${WERSJA}"
  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "Publisher" "${WYDAWCA}"
  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "DisplayIcon" "$INSTDIR\${IKONA}"
  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "UninstallString" '"$INSTDIR\${DEINSTALATOR}"'
  WriteRegStr HKCU "${KLUCZ_DEINSTALACJI}" "QuietUninstallString" '"$INSTDIR\${DEINSTALATOR}" /S'
  WriteRegDWORD HKCU "${KLUCZ_DEINSTALACJI}" "NoModify" 1
  WriteRegDWORD HKCU "${KLUCZ_DEINSTALACJI}" "NoRepair" 1
  ; In KiB, the sum makensis worked out for the files above.
  SectionGetSize ${SekcjaLigomatu} $0
  WriteRegDWORD HKCU "${KLUCZ_DEINSTALACJI}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "${SKROT}"
  !insertmacro UsunPlikiLigomatu
  Delete "$INSTDIR\${DEINSTALATOR}"
  ; Only if empty: whatever else is in it is not ours.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KLUCZ_DEINSTALACJI}"
SectionEnd
