#include "framework/app.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/win_handles.h"
#include "framework/wnd.h"

namespace {
CWinApp* g_pApp = nullptr;
// String resource of the application title, used when no name is given.
constexpr UINT kAppTitleString = 57344;

HKEY OpenOrCreate(HKEY parent, const char* path) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                          &key, &disposition) != ERROR_SUCCESS)
        return nullptr;
    return key;
}
}

CWinApp* AfxGetApp() { return g_pApp; }

CWinApp::CWinApp(const char* appName) {
    if (appName) {
        m_appName = appName;
        m_pszAppName = m_appName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) g_pApp = nullptr;
}

void CWinApp::InitApplication(HINSTANCE instance, char* cmdLine, int cmdShow) {
    m_hInstance = instance;
    m_lpCmdLine = cmdLine;
    m_nCmdShow = cmdShow;
    if (!m_pszAppName) {
        if (!m_appName.LoadString(kAppTitleString)) {
            char path[MAX_PATH] = {};
            ::GetModuleFileNameA(nullptr, path, MAX_PATH);
            m_appName = path;
            const int slash = m_appName.ReverseFind('\\');
            m_appName = m_appName.Mid(slash + 1);
            const int dot = m_appName.ReverseFind('.');
            if (dot > 0) m_appName = m_appName.Left(dot);
        }
        m_pszAppName = m_appName;
    }
    m_pszProfileName = m_pszAppName;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    if (!m_pMainWnd) return ExitInstance();
    MSG msg;
    BOOL got;
    while ((got = ::GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (got == -1) break;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    m_exitCode = got == 0 ? static_cast<int>(msg.wParam) : 1;
    return ExitInstance();
}

int CWinApp::ExitInstance() { return m_exitCode; }

void CWinApp::DoWaitCursor(int code) {
    static HCURSOR restore = nullptr;
    if (code > 0) restore = ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    else if (code < 0) ::SetCursor(restore ? restore : ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

void CWinApp::SetRegistryKey(const char* key) {
    m_registryKey = key ? key : "";
    m_pszRegistryKey = m_registryKey;
    if (!m_pszProfileName) m_pszProfileName = m_pszAppName;
}

HKEY CWinApp::GetAppRegistryKey() {
    if (!m_pszRegistryKey || !m_pszProfileName) return nullptr;
    UniqueRegKey software(OpenOrCreate(HKEY_CURRENT_USER, "Software"));
    if (!software) return nullptr;
    UniqueRegKey company(OpenOrCreate(software.get(), m_pszRegistryKey));
    if (!company) return nullptr;
    return OpenOrCreate(company.get(), m_pszProfileName);
}

namespace {
HKEY OpenSection(CWinApp& app, const char* section) {
    UniqueRegKey appKey(app.GetAppRegistryKey());
    if (!appKey) return nullptr;
    return OpenOrCreate(appKey.get(), section);
}
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return static_cast<UINT>(defaultValue);
    DWORD value = 0, type = 0, size = sizeof(value);
    if (::RegQueryValueExA(key.get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(value))
        return static_cast<UINT>(defaultValue);
    return value;
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) {
    const CString fallback(defaultValue);
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return fallback;
    DWORD type = 0, size = 0;
    // Asked for its size alone, the system still reads a string value whole (to count its
    // characters in this code page): a long list would be read twice. Room for the key's
    // longest value (counted in wide characters, never fewer bytes than the code page
    // needs) takes it in one read; an untouched allocation costs no memory.
    DWORD longest = 0;
    if (::RegQueryInfoKeyA(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longest,
                           nullptr, nullptr) == ERROR_SUCCESS) {
        std::unique_ptr<char[]> room(new char[static_cast<size_t>(longest) + 1]);
        size = longest;
        const LONG read = ::RegQueryValueExA(key.get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(room.get()), &size);
        if (read == ERROR_SUCCESS) {
            if (type != REG_SZ) return fallback;
            room[size] = '\0';
            return CString(room.get());
        }
        if (read != ERROR_MORE_DATA) return fallback;
    }
    if (::RegQueryValueExA(key.get(), entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return fallback;
    // The value may change between the two reads; a second size error gives the default.
    std::vector<char> buffer(size + 1, '\0');
    DWORD got = size;
    if (::RegQueryValueExA(key.get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &got) != ERROR_SUCCESS ||
        type != REG_SZ)
        return fallback;
    buffer[size] = '\0';
    return CString(buffer.data());
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return FALSE;
    const DWORD data = static_cast<DWORD>(value);
    return ::RegSetValueExA(key.get(), entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data)) ==
           ERROR_SUCCESS;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return FALSE;
    const char* text = value ? value : "";
    return ::RegSetValueExA(key.get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                            static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
}

int CWinApp::GetArgCount() const { return __argc; }

CString CWinApp::GetArg(int index) const {
    if (index < 0 || index >= __argc || !__argv) return CString();
    return CString(__argv[index]);
}

int AfxMessageBox(const char* text, UINT type, UINT) {
    CWinApp* app = AfxGetApp();
    HWND owner = ::GetActiveWindow();
    if (!owner && app && app->m_pMainWnd) owner = app->m_pMainWnd->m_hWnd;
    return ::MessageBoxA(owner, text, app ? app->m_pszAppName : nullptr, type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
    CString text;
    text.LoadString(stringId);
    return AfxMessageBox(text, type, helpId);
}
