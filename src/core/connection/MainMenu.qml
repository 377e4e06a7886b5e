import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    // A heading and its entry: a card of no face of its own, so that the page, where it scrolls, shows them whole
    // together or not at all.
    component Field: Card {
        property alias title: heading.text
        default property alias entries: line.data

        Layout.fillWidth: true
        padding: 0
        spacing: Theme.tight
        color: "transparent"
        content: [
            Heading { id: heading },
            RowLayout { id: line; spacing: Theme.tight }
        ]
    }
    component Entry: UiInput { Layout.fillWidth: true }
    // Tab goes from one entry to the next.
    component Aid: UiButton { focusPolicy: Qt.NoFocus }
    component Corner: UiTile { width: 90; height: 90; background: null; focusPolicy: Qt.NoFocus }

    // Passing notices, such as the answer to a password reset, stand right of the logo and the form.
    Binding { target: Theme; property: "noticeKeeper"; value: menu; when: root.visible }

    // A phone's canvas is too low for the registration form: there the column scrolls, comes to rest with a whole row
    // at the window's top and shows only down to the foot of its last whole row.
    Flickable {
        id: page

        anchors.fill: parent
        interactive: Theme.phone
        clip: Theme.phone
        contentWidth: width
        contentHeight: Math.max(height, menu.height + (Theme.phone ? 2 * Theme.gap : 0))
        boundsBehavior: Flickable.StopAtBounds

        // Where the column stands in the page: in the middle where it fits.
        readonly property real menuTop: Math.max(Theme.phone ? Theme.gap : -Infinity, (root.height - menu.height) / 2)

        // The form's panel stands behind its rows rather than around them, so that each row settles on its own.
        Panel {
            x: menu.x + form.x - form.padding
            y: page.menuTop + form.y - form.padding
            width: form.width + 2 * form.padding
            height: form.height + 2 * form.padding
            visible: menu.visible
            opacity: menu.opacity
        }
        // Stands still over the moving column and shows it only down to the last whole row.
        Item {
            y: page.contentY
            width: page.width
            height: rows.shown
            clip: Theme.phone

            UiColumn {
                id: menu
                widget: root.screen.mainMenuScreen
                x: Math.max(100, root.width * 0.07)
                y: page.menuTop - page.contentY
                width: 620

                Caption {
                    text: "TESSARYNE"
                    // Smaller on a phone, so that the login form fits the low canvas unscrolled.
                    font.pixelSize: Theme.phone ? 60 : 84
                    font.weight: Font.Light
                    font.letterSpacing: 14
                }
                Heading {
                    Layout.bottomMargin: Theme.gap
                    text: "Build an empire among the stars"
                    color: Theme.accent
                    font.letterSpacing: 5
                }
                ColumnLayout {
                    id: form

                    readonly property real padding: Theme.phone ? Theme.gap : Theme.pad

                    Layout.fillWidth: true
                    Layout.margins: padding
                    spacing: Theme.phone ? Theme.gap : Theme.pad

                    UiTabs { widget: root.screen.form }
                    UiColumn {
                        widget: root.screen.loginForm
                        spacing: Theme.phone ? Theme.gap : Theme.pad

                        UiParagraph { widget: root.screen.newText; tone: Theme.accent; font.pixelSize: Theme.small }
                        Field {
                            title: "Username"
                            Entry { widget: root.screen.usernameInput }
                            Aid { widget: root.screen.storeUsername; text: "Remember" }
                        }
                        Field {
                            title: "Password"
                            Entry { widget: root.screen.passwordInput }
                            Aid { widget: root.screen.showPassword; glyph: "eye" }
                            Aid { widget: root.screen.storePassword; text: "Remember" }
                        }
                        UiButton { Layout.fillWidth: true; widget: root.screen.login; text: "Log In"; primary: true }
                    }
                    UiColumn {
                        widget: root.screen.registerForm

                        Field {
                            title: "Username"
                            Entry { widget: root.screen.desiredUsernameInput; placeholderText: "3 to 20 characters" }
                        }
                        Field {
                            title: "Password"
                            Entry { widget: root.screen.desiredPasswordInput; placeholderText: "3 to 20 characters" }
                        }
                        Field {
                            title: "Corporation name"
                            Entry { widget: root.screen.desiredCorpNameInput }
                            Aid { widget: root.screen.generateCorpName; glyph: "dice" }
                            Aid { widget: root.screen.corpNameHelp; glyph: "help" }
                        }
                        Field {
                            title: "Name of your star"
                            Entry { widget: root.screen.desiredStarNameInput }
                            Aid { widget: root.screen.generateStarName; glyph: "dice" }
                            Aid { widget: root.screen.starNameHelp; glyph: "help" }
                        }
                        Field {
                            title: "E-mail"
                            Entry { widget: root.screen.emailInput; placeholderText: "Optional" }
                            Aid { widget: root.screen.emailHelp; glyph: "help" }
                        }
                        RowLayout {
                            Layout.topMargin: Theme.gap
                            spacing: Theme.tight

                            UiButton { Layout.fillWidth: true; widget: root.screen.createAccount; text: "Create Account"; primary: true }
                            Aid { widget: root.screen.planetNameHelp; glyph: "help"; text: "Planet names" }
                        }
                    }
                    UiColumn {
                        widget: root.screen.resetForm
                        spacing: Theme.pad

                        Field { title: "Username"; Entry { widget: root.screen.resetUsernameInput } }
                        Field { title: "E-mail"; Entry { widget: root.screen.resetEmailInput } }
                        Field { title: "New password"; Entry { widget: root.screen.resetNewPasswordInput } }
                        UiButton { Layout.fillWidth: true; widget: root.screen.resetPassword; text: "Reset Password"; primary: true }
                    }
                }
                RowLayout {
                    spacing: Theme.gap

                    UiImage { widget: root.screen.connectionStatus; size: 36 }
                    Caption { text: "Version"; color: Theme.muted }
                    UiLabel { widget: root.screen.currentVersionText; tone: Theme.muted }
                    Spacer {}
                    UiButton { widget: root.screen.settings; glyph: "settings"; text: "Settings" }
                    UiButton { widget: root.screen.exit; glyph: "power"; text: "Exit" }
                }
            }
        }
        LineSettle { id: rows; view: page; body: menu; enabled: Theme.phone }
    }

    Corner { widget: root.screen.secretFirst }
    Corner { widget: root.screen.secretSecond; anchors.right: parent.right }
    Corner { widget: root.screen.secretThird; anchors.right: parent.right; anchors.bottom: parent.bottom }

    Panel {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 100
        width: 640
        height: Math.min(implicitHeight, 520)
        visible: root.screen.mainMenuScreen.shown && (news.text !== "" || status.text !== "")

        Heading { text: "Announcements" }
        UiParagraph { id: status; widget: root.screen.connectionStatusText; tone: Theme.bad; visible: text !== "" }
        UiScroll { UiParagraph { id: news; widget: root.screen.announcementText } }
    }
}
