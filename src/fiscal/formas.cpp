/*
 * Maps the captions callers pass to an issuer or a direction, and builds the refusal boxes of the
 * fiscal checks. Bit masks in two tables record which readers accept a text, and a lookup returns
 * the first row that has both the reader's bit and the same text.
 */
#include "fiscal/formas.h"

#include <iterator>

namespace arv::fiscal {

namespace {

// The enum value is the bit position, so D, N, T and S are 1, 2, 4 and 8, and D | N | T is 7.
constexpr unsigned bit(Leitor l) { return 1u << static_cast<unsigned>(l); }
constexpr unsigned D = bit(Leitor::Documento), N = bit(Leitor::Nfse), T = bit(Leitor::Detalhe),
                   S = bit(Leitor::Servico);

// Each caller passes the captions of its own controls; the lists differ per routine.
const FormaEmissor kEmissores[] = {
    {u"0-Emissão Propria", Emissor::Proprio, D | N},
    {u"DOCUMENTO FISCAL - PROPRIO", Emissor::Proprio, D | N | T | S},
    {u"0", Emissor::Proprio, D | N | T},
    {u"EMISSÃO PROPRIA", Emissor::Proprio, N | T | S},
    {u"1-Emissão de Terceiros", Emissor::Terceiro, D | N},
    {u"DOCUMENTO FISCAL - TERCEIROS", Emissor::Terceiro, D | N | T | S},
    {u"1", Emissor::Terceiro, D | N | T},
    {u"EMISSÃO TERCEIRO", Emissor::Terceiro, N | T | S},
};

// No row carries S, so the service path gets nullopt for whatever direction text it passes.
const FormaDirecao kDirecoes[] = {
    {u"0-Entrada", 0, D | N | T},
    {u"0", 0, D | N | T},
    {u"ENTRADA", 0, N | T},
    {u"FATURA", 1, D | N | T},
    {u"SAIDA", 1, D | N | T},
    {u"1-Saida", 1, D | N | T},
    {u"1", 1, D | N | T},
};

} // namespace

// The pointer refers to a static table, so it stays valid and the caller must not free it.
const FormaEmissor *formasEmissor(int &quantas)
{
    quantas = static_cast<int>(std::size(kEmissores));
    return kEmissores;
}

const FormaDirecao *formasDirecao(int &quantas)
{
    quantas = static_cast<int>(std::size(kDirecoes));
    return kDirecoes;
}

std::optional<Emissor> emissorDoTexto(const QString &texto, Leitor leitor)
{
    for (const FormaEmissor &f : kEmissores)
        if ((f.leitores & bit(leitor)) && texto == QStringView(f.texto))
            return f.emissor;
    return std::nullopt;
}

std::optional<int> direcaoDoTexto(const QString &texto, Leitor leitor)
{
    // A listed text still fails for a reader without its bit: ENTRADA gives 0 for Nfse but nullopt
    // for Documento.
    for (const FormaDirecao &f : kDirecoes)
        if ((f.leitores & bit(leitor)) && texto == QStringView(f.texto))
            return f.tpNF;
    return std::nullopt;
}

std::optional<Emissor> emissorDoCodigo(qint64 codigo)
{
    if (codigo == 0)
        return Emissor::Proprio;
    if (codigo == 1)
        return Emissor::Terceiro;
    return std::nullopt;
}

Veredito recusaSimples(const QString &texto)
{
    return Veredito::recusada({texto, {}, db::Aviso::Icone::Nenhum});
}

Veredito recusaTitulada(const QString &titulo, const QString &texto)
{
    return Veredito::recusada({texto, titulo, db::Aviso::Icone::Informacao});
}

Veredito recusaNumerada(const QString &erro, const QString &texto)
{
    return recusaTitulada(QStringLiteral("Erro de Validação - Anote o Erro .: ") + erro, texto);
}

} // namespace arv::fiscal
