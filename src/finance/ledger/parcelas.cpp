/*
 * Works out the instalments of a posting: lerPrazo reads a term's day counts, converter applies a
 * currency rate, and calcularParcelas pairs a due date with each share from dividirValor. The
 * arithmetic needs no database, so a caller reads the term first and passes it in. Input that
 * cannot be scheduled comes back as a refusal in the result, with no instalments.
 */
#include "finance/ledger/parcelas.h"

#include "core/db/conexao.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

using texto::Arredondamento;
using texto::Dinheiro;

std::optional<PrazoParcelas> lerPrazo(db::Conexao &c, const Codigo &pOPFI, const QString &nome)
{
    // The text ends in AND, so each branch below has to supply the closing condition.
    static const QString kColunas = QStringLiteral(
        "SELECT pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, PRAZO_5, PRAZO_6 "
        "FROM FINZTR_OPFI_PRAZO_FATURA WHERE SIT_REG = 'E' AND ");
    // With neither a key nor a name that is more than blanks, no query runs and the untouched
    // result is taken as empty.
    db::Resultado r;
    if (pOPFI)
        r = c.consultar(kColunas + QStringLiteral("pOpfi = ?"), {*pOPFI});
    else if (!nome.trimmed().isEmpty())
        r = c.consultar(kColunas + QStringLiteral("PRAZO_OPFI = ? ORDER BY pOpfi LIMIT 1"), {nome});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    PrazoParcelas p;
    p.pOPFI = static_cast<qint32>(l.inteiro(u"pOpfi"));
    p.nome = l.texto(u"PRAZO_OPFI");
    p.tpar = static_cast<int>(l.inteiro(u"Tpar"));
    // A null column leaves its slot empty, which is not the same as a stored 0: zero days means
    // due on the base date, an empty slot makes calcularParcelas refuse.
    for (int k = 0; k < 6; ++k) {
        const db::Campo &dia = l.campo(QStringLiteral("PRAZO_%1").arg(k + 1));
        if (dia)
            p.dias[static_cast<size_t>(k)] = dia->toInt();
    }
    return p;
}

void travarPrazoDoLancamento(db::Conexao &c, const Codigo &pOPFI)
{
    if (pOPFI)
        c.consultar(QStringLiteral("SELECT pOpfi FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi = ? LOCK IN SHARE MODE"),
                    {*pOPFI});
}

Dinheiro converter(Dinheiro valor, const std::optional<texto::Taxa> &taxa)
{
    if (!taxa)
        return valor;
    return valor.vezes(*taxa, Arredondamento::MetadeParaCima);
}

std::vector<Dinheiro> dividirValor(Dinheiro total, int n)
{
    std::vector<Dinheiro> partes;
    if (n < 1)
        return partes;
    Dinheiro cada = total.dividido(n, Arredondamento::MetadeParaCima);
    // Rounding every share up could leave the last one below zero on a few cents;
    // then the shares are cut to the cent instead.
    if (total.centavos() >= 0 && cada * (n - 1) > total)
        cada = Dinheiro::deCentavos(total.centavos() / n);
    for (int i = 0; i < n - 1; ++i)
        partes.push_back(cada);
    // The remainder lands here, so the shares add up exactly: 10,00 in 3 gives 3,33, 3,33 and
    // 3,34. For 0,02 in 4 the rounded cent would already total 0,03 over three shares, so they are
    // cut to zero and the last one takes 0,02.
    partes.push_back(total - cada * (n - 1));
    return partes;
}

TabelaParcelas calcularParcelas(Dinheiro total, int n, const std::optional<PrazoParcelas> &prazo,
                                const QDate &vencimento, const QDate &base, bool mensal)
{
    TabelaParcelas t;
    // The upper bound matches the six day slots of a term, which keeps the index into dias below
    // within the array.
    if (n < 1 || n > 6) {
        t.recusa = mensagens::parcelasInvalidas();
        return t;
    }
    std::vector<QDate> datas;
    if (n == 1 || mensal) {
        if (!vencimento.isValid()) {
            t.recusa = mensagens::semVencimento();
            return t;
        }
        // Months are added to the first due date, not to the previous one, so a month's end is not
        // lost: 31 January is followed by 28 or 29 February and then by 31 March.
        for (int k = 0; k < n; ++k)
            datas.push_back(vencimento.addMonths(k));
    } else {
        if (!prazo) {
            t.recusa = mensagens::prazoNaoLocalizado();
            return t;
        }
        for (int k = 0; k < n; ++k) {
            const auto &dias = prazo->dias[static_cast<size_t>(k)];
            if (!dias) {
                t.recusa = mensagens::prazoSemDias(prazo->nome, k + 1);
                return t;
            }
            datas.push_back(base.addDays(*dias));
        }
    }
    const std::vector<Dinheiro> valores = dividirValor(total, n);
    for (int k = 0; k < n; ++k)
        t.parcelas.push_back({k + 1, rotuloParcela(k + 1, n), valores[static_cast<size_t>(k)],
                              datas[static_cast<size_t>(k)]});
    return t;
}

} // namespace arv::lancamentos
