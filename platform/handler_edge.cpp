/*
 * Rethrows the exception being handled to learn its type; with none in flight, throw calls
 * std::terminate.
 */
#include "platform/handler_edge.h"

#include "platform/messages.h"

#include <QString>

#include <exception>

void ShowCurrentFailure()
{
    try {
        throw;
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
}
