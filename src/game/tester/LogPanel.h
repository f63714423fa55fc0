#pragma once

#include "game/tester/ShowLog.h"

namespace Engine {
class Button;
class Graphic;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class ShowLogItem;

/// The console's view of the game's log: a coloured row for each of the newest entries, whole kinds of which can be
/// hidden, cleared, and exported by the console. Rows of a hidden kind are still made, inactive.
class LogPanel : public Component {
public:
    static constexpr int m_iMaxLogNum = 500;

    /// The console's listener on the engine's log.
    void HandleLog(const std::string& message, const std::string& stackTrace, ELogType type);
    /// Makes the entry and its row, then drops the oldest beyond the cap.
    void AddLog(const std::string& message, const std::string& stackTrace, ELogType type);
    /// The entries, oldest first.
    const List<ShowLog>& GetLogList() const { return m_listLogs; }
    /// Drops every entry and row; the kinds keep their switches.
    void OnClickClear();
    /// Shows or hides the rows of one kind, and those it gets later.
    void OnClickLogBtn(ELogType type, bool show);
    void CheckRemoveLog();
    /// Scrolls to the newest entry, at the end of the list; the console opens there.
    void ShowNewest();

    bool IsShown(ELogType type) const;
    const List<Ref<ShowLogItem>>& Rows() const { return m_listLogsItem; }

private:
    void OnCreated() override;

    Ref<Node> objLogContent, objLogDefault;
    Ref<ScrollView> logScroll;
    Ref<Button> btnClear;
    FIELDS(LogPanel, objLogContent, objLogDefault, logScroll, btnClear)

    List<ShowLog> m_listLogs;
    List<Ref<ShowLogItem>> m_listLogsItem;
    Dict<ELogType, List<Ref<ShowLogItem>>> m_dicLogsItem;
    Dict<ELogType, bool> m_dicLogsSwitch;
};

/// One row of the log: its time and message in the colour of its kind. A tap opens the detail view.
class ShowLogItem : public Component {
public:
    void Init(const ShowLog& entry);
    void OnClick();
    const ShowLog& Entry() const { return m_logData; }

    /// Names of the theme's colours, by kind.
    static const Dict<ELogType, std::string_view> logTypeColors;
    static Color ColorOf(ELogType type);

private:
    void OnCreated() override;

    Ref<Label> textMsg;
    FIELDS(ShowLogItem, textMsg)

    ShowLog m_logData;
};

/// The toggle of one kind of message. Half transparent while the kind is hidden.
class LogBtnItem : public Component {
public:
    void OnClick();
    bool IsChosen() const { return m_bIsChoose; }

    ELogType m_logType = ELogType::Log;

private:
    void OnCreated() override;

    Ref<Button> btnLog;
    Ref<Graphic> imgLog;
    Ref<Label> textLog;
    FIELDS(LogBtnItem, btnLog, imgLog, textLog, m_logType)

    bool m_bIsChoose = true;
};

} // namespace Zandrel
