/*
 * Fetches one listed file over libcurl and appends it to whatever part of it is already on disk.
 * The constructor opens the file and works out where to continue. Start then runs the transfer on
 * the calling thread, with Transfer checking the answer and writing each block as it arrives.
 * Dispose only raises an atomic flag, which the callbacks and Start look at. The bytes on disk at
 * the start plus the bytes received must come to exactly the declared size before completion is
 * reported.
 */
#include "client/update/HttpRequest.h"

#include "client/update/CurlHandle.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace client {
namespace {

// Reads errno, so it has to be called before anything else can change it.
std::string SystemError(std::string_view what)
{
    return fmt::format("{}: {}", what, std::strerror(errno));
}

} // namespace

// What the transfer callbacks see.
struct HttpRequest::Transfer {
    HttpRequest& request;
    const CurlHandle& curl;
    // Body bytes of this transfer only; the position in the file is m_startLength plus this.
    std::int64_t length = 0;
    bool checkedStatus = false;
    std::string error;

    // False stops the transfer; `error` then says why, unless the request was closed.
    bool Write(const char* data, std::size_t size)
    {
        if (request.IsClose())
            return false;
        if (!checkedStatus && !CheckStatus())
            return false;
        // Comes after the status check, which may set m_startLength back to 0, and before the
        // write, so the file never grows past its declared size. With 1000 declared, 400 on disk
        // and 500 received, a block of 200 would make 1100 and is refused.
        if (request.m_startLength + length + static_cast<std::int64_t>(size) > request.fileFullSize) {
            error = fmt::format("httpManager ReadCallback Error: {} is longer than the {} bytes declared",
                                request.m_url, request.fileFullSize);
            return false;
        }
        // write may take fewer bytes than it was given, or be interrupted by a signal, so it
        // continues from what was really written.
        for (std::size_t written = 0; written < size;) {
            const ssize_t step = ::write(request.m_file, data + written, size - written);
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0) {
                error = "httpManager ReadCallback Error: " + SystemError(request.m_savePath.string());
                return false;
            }
            written += static_cast<std::size_t>(step);
        }
        length += static_cast<std::int64_t>(size);
        // The last bytes reach the disk before they are counted, since the count tells the unpacker to begin.
        if (request.m_startLength + length == request.fileFullSize)
            request.CloseFile();
        request.m_progress(static_cast<std::int64_t>(size));
        // The progress handler or another thread may have disposed the request by now.
        return !request.IsClose();
    }

    // Runs once, on the first block of the body or from Start when there was no body. Later blocks
    // rely on its verdict.
    bool CheckStatus()
    {
        checkedStatus = true;
        const int status = curl.Status();
        const bool http = request.m_url.starts_with("http");
        // Other schemes have no HTTP status to judge.
        if (!http)
            return true;
        if (status == 206)
            return CheckRange();
        if (const std::string redirect = curl.Redirected(); !redirect.empty()) {
            error = fmt::format("httpManager ResponseCallback Error: {} for {}", redirect, request.m_url);
            return false;
        }
        if (status != 200) {
            error = fmt::format("httpManager ResponseCallback Error: {} answered {}", request.m_url, status);
            return false;
        }
        // The whole file came in place of the rest of it: start the file over.
        if (request.m_startLength > 0) {
            Log::Warning("{} ignored the range, so it starts over", request.m_url);
            // Truncating does not move the file offset; without the seek the next write would
            // leave a gap of zeros at the front.
            if (::ftruncate(request.m_file, 0) != 0 || ::lseek(request.m_file, 0, SEEK_SET) != 0) {
                error = "httpManager ReadCallback Error: " + SystemError(request.m_savePath.string());
                return false;
            }
            // Takes back the bytes counted from disk: with 400 of 1000 there, progress gets -400
            // and filesize goes from 600 to 1000, which Start later compares with the length
            // received.
            request.m_progress(-request.m_startLength);
            request.m_startLength = 0;
            request.filesize = request.fileFullSize;
        }
        return true;
    }

    // A part of the file is only of use when it begins where the file on disk ends.
    bool CheckRange()
    {
        curl_header* header = nullptr;
        // Stays -1 when the header is missing or malformed, which matches no start position.
        // "bytes 400-999/1000" gives 400.
        std::int64_t first = -1;
        if (curl_easy_header(curl.Get(), "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
            const std::string_view range = header->value;
            const std::size_t dash = range.find('-');
            if (range.starts_with("bytes ") && dash != std::string_view::npos)
                first = ParseNumber<std::int64_t>(range.substr(6, dash - 6)).value_or(-1);
        }
        if (first == request.m_startLength)
            return true;
        error = fmt::format(
            "httpManager ResponseCallback Error: {} sent a part from byte {} where {} was asked for",
            request.m_url, first, request.m_startLength);
        return false;
    }
};

HttpRequest::HttpRequest(const RequestFileInfo& fileinfo, std::string_view requestUrl,
                         const std::filesystem::path& savePath)
    : requestFileInfo(fileinfo), m_url(fmt::format("{0}/{1}", requestUrl, fileinfo.name))
{
    // A size that does not parse counts as 0; GameUpdater's CheckDeclaredSize refuses such an
    // entry before it is queued.
    fileFullSize = filesize = ParseNumber<std::int64_t>(fileinfo.size).value_or(0);
    try {
        // The name becomes part of a path, so it is checked before anything on disk is touched.
        if (!UpdaterUtils::IsPlainFileName(fileinfo.name))
            throw std::runtime_error("\"" + fileinfo.name + "\" is not a plain file name");
        if (fileFullSize < 0)
            throw std::runtime_error("the declared size of " + fileinfo.name + " is negative");
        std::filesystem::create_directories(savePath);
        m_savePath = savePath / fileinfo.name;
        CheckFull();
    } catch (const std::exception& failure) {
        CloseFile();
        m_checkError = std::string("httpManager checkFull Error: ") + failure.what();
        Log::Error(m_checkError);
    }
}

HttpRequest::~HttpRequest()
{
    CloseFile();
}

void HttpRequest::CheckFull()
{
    // Opened without O_TRUNC, since the bytes already there are what the transfer continues from.
    m_file = ::open(m_savePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_file < 0)
        throw std::runtime_error(SystemError(m_savePath.string()));
    struct stat status {};
    if (::fstat(m_file, &status) != 0)
        throw std::runtime_error(SystemError(m_savePath.string()));
    std::int64_t length = status.st_size;
    // Only the length is compared here, not the content. A declared size of 0 is full as soon as
    // the file is created.
    if (length == fileFullSize) {
        filesize = 0;
        fileisfull = true;
        CloseFile();
        return;
    }
    // Longer than declared cannot be the start of this file.
    if (length > fileFullSize) {
        Log::Warning("{} is longer than the {} bytes declared, so it starts over", m_savePath.string(),
                     fileFullSize);
        if (::ftruncate(m_file, 0) != 0)
            throw std::runtime_error(SystemError(m_savePath.string()));
        length = 0;
    }
    if (::lseek(m_file, length, SEEK_SET) != length)
        throw std::runtime_error(SystemError(m_savePath.string()));
    m_startLength = length;
    filesize = fileFullSize - length;
}

void HttpRequest::CloseFile()
{
    if (m_file >= 0)
        ::close(m_file);
    // Makes a second call do nothing, rather than close a descriptor number that has since been
    // reused.
    m_file = -1;
}

void HttpRequest::Dispose()
{
    // Leaves the file alone, because the thread in Start may be writing to it; that thread or the
    // destructor closes it.
    m_isClose.store(true);
}

void HttpRequest::Start(ProgressHandler progress, CompleteHandler complete, ErrorHandler error)
{
    m_progress = std::move(progress);
    m_complete = std::move(complete);
    m_error = std::move(error);
    if (IsClose())
        return CloseFile();
    if (fileisfull)
        return m_complete();
    // Disposes as well, so a later Start on this request returns without calling a handler.
    const auto fail = [&](std::string message) {
        CloseFile();
        Dispose();
        Log::Error(message);
        m_error(message);
    };
    if (!m_checkError.empty())
        return fail(m_checkError);

    std::optional<CurlHandle> curl;
    try {
        curl.emplace(m_url);
    } catch (const std::exception& failure) {
        // A transfer that cannot begin is this file's error, or the update would wait for it for ever.
        return fail(std::string("httpManager start Error: ") + failure.what());
    }
    Transfer transfer{.request = *this, .curl = *curl};
    // With 400 bytes on disk this is "400-", everything from byte 400 on; with none it is "0-".
    const std::string range = fmt::format("{}-", m_startLength);
    curl_easy_setopt(curl->Get(), CURLOPT_RANGE, range.c_str());
    curl->OnWrite([&transfer](const char* data, std::size_t size) { return transfer.Write(data, size); });
    // Lets Dispose end a transfer that is stalled and delivers no blocks to Write.
    curl->OnProgress([this](std::int64_t, std::int64_t) { return !IsClose(); });
    const std::string failure = curl->Perform();

    // Comes first, because a disposed transfer also makes Perform report a failure, and that must
    // reach no handler.
    if (IsClose())
        return CloseFile();
    // Before curl's own message, which would only say that a callback stopped the transfer.
    if (!transfer.error.empty())
        return fail(transfer.error);
    if (!failure.empty())
        return fail("httpManager ResponseCallback Error: " + failure);
    // An answer without a body never reached the check of its status.
    if (!transfer.checkedStatus && !transfer.CheckStatus())
        return fail(transfer.error);
    // With 400 of 1000 bytes on disk, filesize is 600; a body of 350 is reported as ended after
    // 750 of 1000.
    if (transfer.length != filesize)
        return fail(fmt::format("httpManager ReadCallback Error: the body of {} ended after {} of {} bytes",
                                m_url, m_startLength + transfer.length, fileFullSize));
    CloseFile();
    m_complete();
}

} // namespace client
