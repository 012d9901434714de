#include "services/native/LegalDocuments.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"

namespace Tovera::NativeUtils {

namespace {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + separator.size();
    }
}

// A language code is only letters and a hyphen, so it can go into a file name and the page.
std::string SafeLanguage(const std::string& language) {
    std::string safe;
    for (const char c : language)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') safe += c;
    return safe.empty() ? std::string("en") : safe;
}

// The page replaces the last one whole: written to a fresh temporary, then renamed over.
void WritePage(const std::filesystem::path& file, const std::string& page) {
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = Engine::SafeFile::CreateFresh(temp, 0644);
    std::size_t written = 0;
    while (written < page.size()) {
        const ssize_t n = ::write(fd, page.data() + written, page.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::error_code error(errno, std::generic_category());
            ::close(fd);
            std::filesystem::remove(temp);
            throw Engine::StorageException("Cannot write the document", file, error.message());
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::error_code error;
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp);
        throw Engine::StorageException("Cannot replace the document", file, error.message());
    }
}

}  // namespace

LegalDocuments::LegalDocuments(std::filesystem::path dataFolder, TextSource texts, LanguageSource language, Opener opener)
    : _dataFolder(std::move(dataFolder)), _texts(std::move(texts)), _language(std::move(language)), _opener(std::move(opener)) {
    if (!_texts) throw Engine::ArgumentNullException("texts");
    if (!_language) throw Engine::ArgumentNullException("language");
    if (!_opener) throw Engine::ArgumentNullException("opener");
}

std::filesystem::path LegalDocuments::PagePath(std::string_view linkId, const std::string& language) const {
    return _dataFolder / FolderName / (std::string(linkId) + "." + SafeLanguage(language) + ".html");
}

bool LegalDocuments::Open(std::string_view linkId) const {
    if (!IsDocument(linkId)) {
        Engine::Log::Warning("No document is called {0}", linkId);
        return false;
    }
    const bool terms = linkId == TermsLinkId;
    const char* titleKey = terms ? "legal.terms.title" : "legal.privacy.title";
    const char* bodyKey = terms ? "legal.terms.body" : "legal.privacy.body";
    const std::string language = _language();
    const std::filesystem::path page = PagePath(linkId, language);
    try {
        std::error_code error;
        std::filesystem::create_directories(page.parent_path(), error);
        if (error) throw Engine::StorageException("Cannot make the documents folder", page.parent_path(), error.message());
        WritePage(page, PageHtml(_texts(titleKey), _texts(bodyKey), SafeLanguage(language)));
    } catch (const Engine::StorageException& e) {
        Engine::Log::Warning("The document {0} was not written: {1}", linkId, std::string(e.what()));
        return false;
    }
    if (!_opener(std::filesystem::absolute(page))) {
        Engine::Log::Warning("The document {0} did not open in a browser: {1}", linkId, page.string());
        return false;
    }
    return true;
}

std::string LegalDocuments::PageHtml(std::string_view title, std::string_view body, std::string_view language) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + Escape(language) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                       Escape(title) +
                       "</title>\n<style>body{font-family:sans-serif;line-height:1.5;max-width:40em;margin:2em auto;"
                       "padding:0 1em}</style>\n</head>\n<body>\n<h1>" +
                       Escape(title) + "</h1>\n";
    for (std::string_view block : Split(body, "\n\n")) {
        while (!block.empty() && block.front() == '\n') block.remove_prefix(1);
        while (!block.empty() && block.back() == '\n') block.remove_suffix(1);
        if (block.empty()) continue;
        if (block.starts_with("## ")) {
            html += "<h2>" + Escape(block.substr(3)) + "</h2>\n";
        } else if (block.starts_with("- ")) {
            html += "<ul>\n";
            for (std::string_view line : Split(block, "\n")) {
                if (line.starts_with("- ")) line.remove_prefix(2);
                html += "<li>" + Escape(line) + "</li>\n";
            }
            html += "</ul>\n";
        } else {
            html += "<p>" + Escape(block) + "</p>\n";
        }
    }
    return html + "</body>\n</html>\n";
}

}  // namespace Tovera::NativeUtils
