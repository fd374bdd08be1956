/* Resource ids of the program, read by the resource compiler and by the code. */
#ifndef TAPWELL_RESOURCE_H
#define TAPWELL_RESOURCE_H

/* String table */
#define IDS_PRODUCT_CAPTION 1
#define IDS_HIDE_BUTTON 2
#define IDS_TERMINATE 3
#define IDS_ASK_TERMINATE 4
#define IDS_CURRENT 5
#define IDS_LAST 6
#define IDS_DAY 7
#define IDS_WEEK 8
#define IDS_MONTH 9
#define IDS_YEAR 10
#define IDS_TOTAL 11
#define IDS_SESSION 12
#define IDS_PRODUCT_DIR 13
#define IDS_WEB_ADDRESS 14
#define IDS_ASK_NEW_SESSION 15
#define IDS_ASK_RESET 16
#define IDS_INSTALLED_NAME 17
#define IDS_INSTALLED_MESSAGE 18
#define IDS_SWITCH_AUTO 19
#define IDS_SWITCH_UNINST 20
#define IDS_UNINSTALL_ITEM 21
#define IDS_ASK_REMOVE 22
#define IDS_UNINSTALLER_NAME 23
#define IDS_GROUP_NAME 24
#define IDS_ASK_REALLY 25
#define IDS_README_NAME 26
#define IDS_README_ITEM 27
#define IDS_LIBRARY_NAME 28
#define IDS_LIBRARY_FAILED 29
#define IDS_INSTALL_FAILED 30

/* Icons, bitmap, menu */
#define IDI_TAPWELL 101
#define IDI_PACKAGE 102
#define IDI_TRAY 103
#define IDB_ABOUT 107
#define IDM_TRAY 102

/* Menu commands */
#define IDM_OPEN 40002
#define IDM_TERMINATE 40003

/* Dialog pages */
#define IDD_STATISTICS 103
#define IDD_ABOUT 104
#define IDD_SETTINGS 105

/* Embedded files */
#define IDR_LIBRARY 113
#define IDR_README 116

/* Statistics page controls */
#define IDC_NEW_SESSION 1003
#define IDC_CURRENT_YEAR 1004
#define IDC_CURRENT_TOTAL 1005
#define IDC_SESSION_TIME 1006
#define IDC_LAST_YEAR 1010
#define IDC_CHANGE_SESSION 1012
#define IDC_CHANGE_DAY 1013
#define IDC_CHANGE_WEEK 1014
#define IDC_CHANGE_MONTH 1015
#define IDC_CHANGE_YEAR 1016
#define IDC_CURRENT_SESSION 1030
#define IDC_CURRENT_DAY 1031
#define IDC_CURRENT_WEEK 1032
#define IDC_CURRENT_MONTH 1033
#define IDC_LAST_SESSION 1034
#define IDC_LAST_DAY 1035
#define IDC_LAST_WEEK 1036
#define IDC_LAST_MONTH 1037

/* Settings page controls */
#define IDC_AUTOSTART 1002
#define IDC_RESET_SESSION 1007
#define IDC_RESET_DAY 1008
#define IDC_RESET_WEEK 1009
#define IDC_RESET_MONTH 1011
#define IDC_RESET_ALL 1012
#define IDC_RESET_YEAR 1017
#define IDC_RESET_TOTAL 1018

/* About page controls */
#define IDC_WEB_BUTTON 1008

#endif
