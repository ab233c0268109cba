/*
 * Stands in for the buffer of std::cerr from construction to destruction, keeping a copy of what
 * is written and passing it on. Both happen under one lock, so the two texts have the same order.
 */
#include "driver/error_output.h"

#include <iostream>
#include <utility>

namespace korva::script {

ErrorOutput::ErrorOutput() : passedOn_(std::cerr.rdbuf(this)) {}

ErrorOutput::~ErrorOutput()
{
    std::cerr.rdbuf(passedOn_);
}

std::string ErrorOutput::take()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(kept_, {});
}

int ErrorOutput::overflow(int character)
{
    // An end-of-file argument brings no character to write, and not_eof is the answer that means
    // success.
    if (character == traits_type::eof())
        return traits_type::not_eof(character);
    const std::scoped_lock lock(mutex_);
    kept_ += traits_type::to_char_type(character);
    return passedOn_->sputc(traits_type::to_char_type(character));
}

std::streamsize ErrorOutput::xsputn(const char* text, std::streamsize size)
{
    const std::scoped_lock lock(mutex_);
    kept_.append(text, static_cast<std::size_t>(size));
    return passedOn_->sputn(text, size);
}

int ErrorOutput::sync()
{
    return passedOn_->pubsync();
}

} // namespace korva::script
