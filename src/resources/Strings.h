#pragma once

// Names for the string-table entries the code refers to. Entries below 40000
// keep the numbers of the string table the data files and settings were
// designed with; 50000 and up are texts of this program without a historic
// number.
namespace orvek::sid {

constexpr int mainTitle = 2;
constexpr int firstMonthName = 3;         // 3..14
constexpr int firstTalkTitle = 400;       // 400 + talk number
constexpr int firstTopicName = 701;       // 701..710
constexpr int nameExists = 1006;          // "nimi on jo olemassa."
constexpr int replaceWithNew = 1007;      // "Korvaa uusilla tiedoilla?"
constexpr int talkWord = 1041;            // "Esitelmä"
constexpr int congregationWord = 1057;    // "Seurakunta" (also a settings section)
constexpr int firstNumericMonth = 1215;   // 1215..1226
constexpr int scheduleTitleDefault = 1122;
constexpr int noCongregation = 1194;      // "* Ei Seurakunta"
constexpr int languageTag = 1198;         // "finnish"
constexpr int fileWriteFailed = 1231;
constexpr int iniFileName = 1251;         // "orvek.ini"
constexpr int firstWeekdayName = 1252;    // 1252..1258
constexpr int legacyExtensionName = 1287; // "extend.dat"

// Words, captions and messages of the reference-data dialogs.
constexpr int brothersWord = 1015;        // "Veljet"
constexpr int chooseX = 1021;             // "Valitse %1"
constexpr int changeX = 1030;             // "Vaihda %1"
constexpr int outgoingSpeakersCaption = 1031; // "Vierailevat puhujat"
constexpr int chairmenCaption = 1032;     // "Puheenjohtajat"
constexpr int readersCaption = 1033;      // "Lukijat"
constexpr int speakerWord = 1036;         // "Puhuja"
constexpr int visitingSpeakerWord = 1037; // "Vieraileva puhuja"
constexpr int chooseSpeaker = 1046;       // "Valitse puhuja"
constexpr int showChooseTalks = 1049;     // "Näytä / valitse esitelmät"
constexpr int allCircuits = 1071;         // "Kaikki kierrokset"
constexpr int okWord = 1084;              // "OK"
constexpr int unavailableInWeek = 1097;   // "* Ei käytettävissä - %1"
constexpr int closeWord = 1131;           // "Sulje"
constexpr int hospitalityWord = 1192;     // "Vieraanvaraisuus"
constexpr int cancelWord = 1260;          // "Peruuta"
constexpr int servantAbbreviation = 1272; // "MS"
constexpr int untilFurtherNotice = 1300;  // "Ei käytettävissä toistaiseksi"

// Duties, special events and the summary of the schedule sheet.
constexpr int exchangeHolder = 1017;      // "Vaihda %1"
constexpr int readerExchangePrompt = 1018; // "Valitse  lukija ja vaihda \n%1\nor"
constexpr int chairmanExchangePrompt = 1019;
constexpr int chairmanLegend = 1119;      // "* = Sovittu puheenjohtaja ei käytettävissä !"
constexpr int readerLegend = 1136;        // "* = Sovittu lukija ei ole käytettävissä !"
constexpr int chairmanWord = 1038;        // "Puheenjohtaja"
constexpr int readerWord = 1039;          // "Lukija"
constexpr int autoChoiceButton = 1075;    // "Automaattinen valinta "
constexpr int clearButton = 1076;         // "Tyhjennä "
constexpr int chooseWeekPlease = 1085;    // "Ole hyvä ja valitse viikko"
constexpr int chooseWeekEntry = 1086;     // "Valitse viikko"
constexpr int chooseEventPlease = 1087;   // "Ole hyvä ja valitse tapahtuma"
constexpr int eventChangesIntro = 1088;   // %1 title, %2 date
constexpr int cancelLocalTalk = 1089;     // "* Peruuta paikallinen puhuja %1 *"
constexpr int cancelChairman = 1090;
constexpr int cancelHospitality = 1091;
constexpr int cancelReader = 1092;
constexpr int eventChangesOutro = 1094;   // "Napsauta OK hyväksyäksesi muutokset ..."
constexpr int talkCaption = 1044;         // "Esitelmä" (summary column)
constexpr int firstDutyMark = 1053;       // "P", "K", "L"
constexpr int dutyViewButton = 1056;      // "P - V - L"
constexpr int backWord = 1058;            // "Takaisin"
constexpr int localSpeakerCaption = 1095; // "Paikallinen Puhuja"
constexpr int startingFrom = 1274;        // "Alkaen\n%1"

// Settings sections and keys.
constexpr int keyDayFirst = 1034;
constexpr int keyReaders = 1042;
constexpr int sectionScheduleFormat = 1120;
constexpr int keyTitle = 1121;
constexpr int keyBars = 1132;
constexpr int keyPrintReaders = 1143;
constexpr int keyHideTalkNumbers = 1171;
constexpr int keyPrintDate = 1176;
constexpr int keyTopMargin = 1183;
constexpr int keyHospitality = 1192;
constexpr int keyHideOutgoing = 1195;
constexpr int sectionDial = 1241;         // "Soita %1"
constexpr int keyEnabled = 1265;          // "Käytössä"
constexpr int keyLeftMargin = 1273;

// Texts of this program.
constexpr int positionZeroRefused = 50001;
constexpr int tableFull = 50002;
constexpr int moveBrotherQuestion = 50003;
constexpr int folderLocked = 50004;
constexpr int folderUnusable = 50005;
// The Qt layer: typing refusal, names and buttons of the standard windows, help.
constexpr int charNotStorable = 50010;    // %1 = the refused character
constexpr int programName = 50011;        // caption of message boxes without one
constexpr int buttonOk = 50012;
constexpr int buttonCancel = 50013;
constexpr int buttonYes = 50014;
constexpr int buttonNo = 50015;
constexpr int helpWindowTitle = 50016;
constexpr int helpBack = 50017;
constexpr int helpForward = 50018;
constexpr int helpContentsButton = 50019;
constexpr int helpIndexButton = 50020;
constexpr int helpPageMissing = 50021;    // %1 = the page
constexpr int contextHelpPrompt = 50022;  // status text while context help waits for a click
constexpr int dataOption = 50023;         // the --data option of the program
constexpr int dataOptionValue = 50024;

// Texts of the reference-data leaf dialogs.
constexpr int addHostButton = 50100;
constexpr int nameAfterTilde = 50101;
constexpr int talkListEditCaption = 50103;
constexpr int addNewTalk = 50104;
constexpr int freeTalkNumber = 50105;
constexpr int showListButton = 50106;
constexpr int talkCountSuffix = 50107;
constexpr int editListButton = 50108;
constexpr int noFreeTalkNumber = 50109;
constexpr int chooseTopics = 50110;
constexpr int talkNumberMissing = 50111;
constexpr int contactsCoordinatorCaption = 50112;
constexpr int dialFailed = 50113;
constexpr int pictureErrorCaption = 50114;
constexpr int pictureNoMemory = 50115;
constexpr int pictureNotFound = 50116;
constexpr int copyMapQuestion = 50117;
constexpr int replaceMapQuestion = 50118;
constexpr int mapNameTooLong = 50119;
constexpr int mapNameUnstorable = 50120;
constexpr int pictureUnreadable = 50121; // %1 = the file name

// Texts of the reference-data dialogs.
constexpr int coordinatorWord = 50200;       // "Vanhimmiston koordinaattori"
constexpr int talkCoordinatorWord = 50201;   // "Yhdysmies"
constexpr int secretaryWord = 50202;         // "Sihteeri-"
constexpr int circuitWord = 50203;           // "Kierros"
constexpr int enterCongregationName = 50204; // "Ole hyvä ja lisää seurakunnan nimi "
constexpr int confirmDelete = 50205;         // "Haluatko varmasti poistaa %1?"
constexpr int pickSpeakerOf = 50206;         // "Poimi puhuja  " + the congregation
constexpr int clickUnavailableDays = 50207;  // "napsauta Ei käytettävissä päivät"
constexpr int availableAlways = 50208;       // "Käytettävissä kaikkina aikoina"
constexpr int chooseButton = 50209;          // "&Valitse"
constexpr int cancelButton = 50210;          // "&Peruuta"
constexpr int newSpeakerButton = 50211;      // "&Uusi puhuja"
constexpr int chooseWord = 50212;            // "Valitse"
constexpr int chairmanRoleName = 50215;      // "puheenjohtaja" (brother list, role 6)
constexpr int readerRoleName = 50216;        // "lukija" (brother list, role 7)
constexpr int enterLastName = 50217;         // the brother form's empty last name

// Texts of the schedule sheet and its pages.
constexpr int exchangeWord = 1002;           // "Vaihda"
constexpr int cancelExchange = 1003;         // "Peruuta vaihto"
constexpr int editWord = 1004;               // "Muokkaa"
constexpr int chooseCongregation = 1011;     // "Valitse seurakunta"
constexpr int clearChoices = 1012;           // "Poista valinnat"
constexpr int exchangePrompt = 1013;         // "Valitse puhuja vaihtaaksesi %1:n tai -> "
constexpr int otherEventLabel = 1014;        // "Erikoistapahtumat"
constexpr int firstAssignmentName = 1035;    // 1035 + AssignmentType: 1036..1039
constexpr int scheduleSheetCaption = 1082;   // "Ajoitusnäkymä"
constexpr int conventionLabel = 1117;        // "Konventti"
constexpr int overseerVisitLabel = 1118;     // "KV Vierailu"
constexpr int scheduleConflict = 1162;       // "# Ajoitus ei ole mahdollinen"
constexpr int chooseOkOrCancel = 1294;       // the sheet's close box
constexpr int congregationsWord = 1295;      // "Seurakunnat"
constexpr int weekOutsideWindow = 50400;     // a week list's row that cannot be stored

// Texts of the speaker and talk pickers and the history views.
constexpr int pickTalkOf = 1016;            // "Poimi esitelmä  "
constexpr int talkLastGiven = 1066;         // "pidetty:"
constexpr int allTalks = 1067;              // "Kaikki esitelmät"
constexpr int allTopicKinds = 1051;         // "Kaikki aihetyypit"
constexpr int allCongregations = 1072;      // "Kaikki seurakunnat"
constexpr int congregationsInCircuit = 1073; // "Seurakunnat kierroksella %1"
constexpr int showPreviousTalk = 1077;      // "Näytä edelliset - esitelmä %1"
constexpr int showPreviousOf = 1078;        // "Näytä edelliset - %1"
constexpr int previousWord = 1079;          // "Edelliset"
constexpr int showAvailabilityOf = 1080;    // "Näytä saatavuus - %1"
constexpr int notAvailable = 1081;          // "%1 ei ole käytettävissä"
constexpr int firstTimeFilter = 1083;       // "Ei nykyisessä aikataulussa"
constexpr int visitingHistoryCaption = 1138; // "Vierailevien esitelmähistoria"
constexpr int allSpeakers = 1140;           // "Kaikki puhujat"
constexpr int atWord = 1160;                // "at"
constexpr int previousTalksCaption = 1178;  // "Edelliset puheet"
constexpr int priorityHigh = 1179;          // "Erittäin tärkeä"
constexpr int priorityMedium = 1180;        // "Tärkeä"
constexpr int priorityLow = 1181;           // "Vähemmän tärkeä"
constexpr int visitingMark = 1182;          // "  ( Vierailevat )"
constexpr int firstLookBackFilter = 1266;   // 1266..1271 "Ei viimeisinä 6 Kuukautena" ..
constexpr int allWord = 1277;               // "Kaikki"
// Texts of the exchange: export and import files, backup and restore.
constexpr int exportNameUnusable = 50700;   // %1 = the congregation's name
constexpr int importUnreadable = 50701;     // %1 = the file
constexpr int importEmpty = 50702;          // %1 = the file
constexpr int importDamaged = 50703;        // %1 = the file, %2 = its length
constexpr int importNameBlank = 50704;      // %1 = the file
constexpr int importIntoOwn = 50705;        // %1 = the own congregation
constexpr int backupNoSpace = 50710;        // %1 = the folder, %2 = the bytes needed
constexpr int restoreRefused = 50711;       // %1 = the folder, %2 = the reason
constexpr int restoreMissingFile = 50712;   // %1 = the file
constexpr int restoreDamagedFile = 50713;   // %1 = the file
constexpr int restoreDataFolder = 50714;
constexpr int restoreNotAFile = 50715;      // %1 = the name
constexpr int restoreFailed = 50716;        // %1 = the file
constexpr int removableRoot = 50717;        // %1 = the drive or folder root
constexpr int removableRootUnset = 50718;
constexpr int keyRemovableRoot = 50719;     // settings key of the drive root
constexpr int backupNoRoot = 50720;
// The question about a data file changed on disk since it was read.
constexpr int fileChangedCaption = 50850;
constexpr int fileChangedOne = 50851;       // %1 = the file
constexpr int fileChangedMany = 50852;      // %1 = the files, separated by commas
constexpr int fileChangedChoices = 50853;   // what each answer does
constexpr int reloadFromDiskButton = 50854;
constexpr int keepMineButton = 50855;
constexpr int reloadPendingNotSaved = 50856; // a write refused while a reload waits
constexpr int backupSection = 1228;         // "Varmista"
constexpr int keyBackupFolder = 1229;       // "Polku"
constexpr int keyRemovable = 1230;          // "Levyke"
constexpr int backupSameMinute = 1235;      // "Yritä varmistusta uudelleen minuutin kuluessa."
constexpr int notForBackups = 1237;         // %1 = a backup folder chosen as the target
// Texts of the reports.
constexpr int toWord = 50600;             // "to", before an outgoing speaker's destination
constexpr int savePdfTitle = 50601;       // the PDF file chooser's title
constexpr int pdfFiles = 50602;           // its filter name
constexpr int colourButton = 50603;       // the font dialog's colour button
constexpr int localNeedsCaption = 50640;  // "Esitelmät joita tarvitsemme"
constexpr int priorityHeading = 50641;    // "Prioriteetti"

} // namespace orvek::sid
