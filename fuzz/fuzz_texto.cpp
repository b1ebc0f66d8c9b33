// Feeds arbitrary text to the parsers of core/text: bad input must come back
// as "not a number / not valid", never as a crash or an undefined operation.
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/documentos.h"
#include "core/text/numero_texto.h"
#include "core/text/taxa.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace arv::texto;

namespace {

void exigir(bool condicao)
{
    if (!condicao)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QString t = QString::fromUtf8(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
    for (auto a : {Arredondamento::MetadeParaCima, Arredondamento::MetadeParaPar}) {
        // A value read back from its own text is the same value.
        if (const auto d = Dinheiro::doBanco(t, a))
            exigir(Dinheiro::doBanco(d->paraBanco()) == d);
        if (const auto d = Dinheiro::doBrasil(t, a))
            exigir(Dinheiro::doBrasil(d->formatar()) == d);
        if (const auto x = Taxa::doBrasil(t, a))
            exigir(Taxa::doBrasil(x->formatar()) == x);
        (void)CONVERTER_TEXTO_NUMERO<Dinheiro>(t, a);
        (void)CONVERTER_TEXTO_NUMERO<Taxa>(t, a);
        // A typed amount is read within a money column, or refused as 0.
        QString arg = t;
        const ValorDigitado v = CONVERTER_VALOR(arg, a);
        exigir(v ? cabeNaColuna(v.valor) : v.valor == Dinheiro());
    }
    (void)Dinheiro::doBanco(t);
    (void)Taxa::doBanco(t);
    (void)CONVERTER_VALOR_SIMPLES(t);
    (void)FORMATAR_NUMERO(t);

    if (const auto d = lerDataBrasil(t))
        exigir(lerDataBrasil(FORMATAR_DATA(*d)) == d);
    (void)lerDataBanco(t);
    (void)FORMATAR_DATA(QStringView(t));
    (void)FORMATAR_DATA_SQL(t);
    (void)FORMATAR_DATA_INVERTIDA(t);
    (void)CALCULAR_DIA_ANTERIOR(t);
    (void)OBTER_SITUACAO_PRAZO(t, t.mid(t.size() / 2));
    (void)checarDiaMes(t);
    (void)checarPeriodo(t, t.mid(1));

    // The checks read the unmasked text's first 14 / 11 positions and nothing more.
    QString cnpj = t, cpf = t;
    const bool cnpjOk = CONSISTIR_CNPJ(cnpj);
    exigir(cnpj == LIMPAR_MASCARA(t));
    QString cnpjInicio = cnpj.left(14);
    exigir(CONSISTIR_CNPJ(cnpjInicio) == cnpjOk);
    const bool cpfOk = CONSISTIR_CPF(cpf);
    exigir(cpf == LIMPAR_MASCARA(t));
    QString cpfInicio = cpf.left(11);
    exigir(CONSISTIR_CPF(cpfInicio) == cpfOk);
    (void)CONSISTIR_EMAIL(t);

    static const char *estados[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO", "XX"};
    const qint32 municipio = tamanho >= 4 ? static_cast<qint32>(dados[0] | dados[1] << 8 | dados[2] << 16 | uint32_t(dados[3]) << 24) : 3106200;
    for (const char *uf : estados)
        (void)checarInscricaoEstadual(QString::fromLatin1(uf), QStringView(t), municipio);
    return 0;
}
