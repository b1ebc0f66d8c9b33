/*
 * Decides whether a service pre-note, a service invoice or an NF-e may go through a process step,
 * and answers with a Veredito that accepts or carries the refusal. The CONSISTIR functions fetch
 * one document by key, and pelaLinha passes its row to pelaRegra, which tests the status against
 * kRegras. LOCALIZAR_NFSE_DETALHE searches by document number instead, and its step rules are
 * written out in servico and notaEletronica. The overloads without a connection open one and hand
 * over to those that take it.
 */
#include "fiscal/nfse.h"

#include "core/db/conexao.h"
#include "fiscal/localizar_documento.h"

#include <QStringBuilder>

#include <algorithm>
#include <iterator>
#include <optional>

namespace arv::fiscal {

namespace {

constexpr char16_t kVerProcesso[] = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO-VER PROCESSO";
constexpr char16_t kVerifique[] = u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> ";

// One row per step: pelaRegra stops at the first row for the step, so a second one would never be
// read. Step 1522 passes with 512, 528 or 999 and refuses any other status, while 3065 has its
// flag set and refuses 512 alone.
const RegraStatusNfse kRegras[] = {
    {1522, false, {512, 528, 999}, kVerifique,
     u" <<- MODULO DE EMISSÃO DE NFSe ,NÃO ESTA HABILITADO PARA A EMISSAO DA NOTA FISCAL NO SEU MUNICIPIO,UTILIZE A "
     u"OPÇÃO DE INFORMAR ",
     u""},
    {1532, false, {512}, kVerifique, u"", kVerProcesso},
    {3065, true, {512}, kVerifique, u"", kVerProcesso},
    {1531, false, {1512},
     u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO PRENOTA DE SERVIÇO NÃO ESTA APTA A EMITIR  ->>> ", u"", kVerProcesso},
};

const QString kNaoLocalizada = QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO");

Veredito pelaRegra(qint64 pse, const db::Linha &l)
{
    const std::optional<qint64> sps = l.numero(u"SPS");
    if (!sps)
        return Veredito::aceita();
    for (const RegraStatusNfse &r : kRegras) {
        if (r.pse != pse)
            continue;
        // Zero pads the unused places of the list. Without the first test a status of 0 would
        // match that padding, and step 1532, which lists only 512, would accept it.
        const bool listado = *sps != 0 && std::find(r.status.begin(), r.status.end(), *sps) != r.status.end();
        // Equal flags refuse. Status 512 gives true against false at step 1532 and passes, but
        // true against true at step 3065 and is refused.
        if (listado != r.exceto)
            return Veredito::aceita();
        return recusaTitulada(QString::fromUtf16(r.titulo),
                              QString::fromUtf16(r.texto) % l.texto(u"STATUS") % QString::fromUtf16(r.sufixo));
    }
    return Veredito::aceita();
}

// The query must select SPS and STATUS, which pelaRegra reads. A missing row refuses whatever the
// step, even one kRegras does not name.
Veredito pelaLinha(db::Conexao &c, const db::Consulta &q, qint64 pse)
{
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return recusaSimples(kNaoLocalizada);
    return pelaRegra(pse, r.primeira());
}

Veredito servico(db::Conexao &c, Emissor e, qint64 numero, qint64 pse)
{
    // Both variants return the same column names, so the reads below serve either issuer, and both
    // use the alias F that the added WHERE clause relies on.
    db::Consulta q(e == Emissor::Proprio
                       ? QStringLiteral("SELECT F.PR_NFSe, F.NR_NFSe, F.DT_NFSe, F1.St_NFSe, F1.SPS, Z.STATUS "
                                        "FROM fiscal_arqlf_nfse_proprio AS F "
                                        "LEFT JOIN fiscal_arqlf_nfse AS F1 ON F1.PR_NFSe = F.PR_NFSe "
                                        "LEFT JOIN ztr_status AS Z ON Z.SPS = F1.SPS")
                       // A received service invoice carries no state of its own here.
                       : QStringLiteral("SELECT F.PR_NFSe, F.NR_NFSe, F.DT_NFSe, NULL AS St_NFSe, NULL AS SPS, "
                                        "NULL AS STATUS FROM fiscal_arqlf_nfse_terceiro AS F"));
    q.add(QStringLiteral("WHERE F.SIT_REG = 'E' AND F.NR_NFSe = ? LIMIT 1"), {static_cast<long long>(numero)});
    const db::Resultado r = c.consultar(q);
    if (r.vazio()) {
        // Informing it (1532) needs it not to be on file yet.
        if (pse == 1532)
            return Veredito::aceita();
        return recusaSimples(QStringLiteral("Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais "));
    }
    const db::Linha &l = r.primeira();
    if (pse == 1532)
        return recusaSimples(QStringLiteral("Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais "));
    if (pse == 9248) {
        // The state is tested before the process status, so an invoice in state 2 gets error 174
        // even when its SPS is 528, which would otherwise pass.
        if (l.texto(u"St_NFSe") == u"2")
            return recusaNumerada(QStringLiteral("174"), QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "));
        const std::optional<qint64> sps = l.numero(u"SPS");
        if (!sps || *sps == 528)
            return Veredito::aceita();
        return recusaNumerada(QStringLiteral("175"),
                              QStringLiteral("Esta Nota Fiscal de Serviço Não pode Ser Cancelada ,Por Favor Verifique o "
                                             "Status do Processo >>>>  ")
                                  % l.texto(u"STATUS") % QStringLiteral(" >>>> Status Invalido "));
    }
    return Veredito::aceita();
}

Veredito notaEletronica(db::Conexao &c, Emissor e, qint64 modelo, const QString &direcao, qint64 numero, qint64 pse)
{
    db::Consulta q = documentoPorNumero(e, QStringLiteral("F.NR_FISCAL, F.SPS"), numero, modelo);
    // A direction that yields no value adds no condition, and then documents of either direction
    // match. The condition has to come before the ORDER BY.
    if (const std::optional<int> tp = direcaoDoTexto(direcao, Leitor::Detalhe))
        q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
    q.add(QStringLiteral("ORDER BY F.NR_FISCAL LIMIT 1"));
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return recusaSimples(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    // Without a status the thresholds are skipped. With one, 530 can still be blocked at step 883
    // and 531 cannot, and step 884 goes through with 504 alone.
    const std::optional<qint64> sps = r.primeira().numero(u"SPS");
    if (!sps)
        return Veredito::aceita();
    // Blocking (883) is for a document not yet beyond status 530.
    if (pse == 883 && *sps > 530)
        return recusaNumerada(QStringLiteral("????"), QStringLiteral("Esta Nota Fiscal de Serviço Não Pode Ser Bloqueada "));
    if (pse == 884 && *sps != 504)
        return recusaNumerada(QStringLiteral("174"), QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "));
    return Veredito::aceita();
}

} // namespace

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const RegraStatusNfse *regrasStatusNfse(int &quantas)
{
    quantas = static_cast<int>(std::size(kRegras));
    return kRegras;
}

Veredito CONSISTIR_NFSE_PROPRIA(db::Conexao &c, qint64 pse, qint64 prNfse)
{
    if (!cabe32(prNfse) || !cabe16(pse))
        return recusaSimples(kNaoLocalizada);
    return pelaLinha(c,
                     db::Consulta(QStringLiteral("SELECT A.nFat, A.IDF_EM, A.SPS, Z.STATUS FROM fiscal_arqlf_nfse AS A "
                                                 "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS WHERE A.PR_NFSe = ? LIMIT 1"),
                                  {static_cast<long long>(prNfse)}),
                     pse);
}

Veredito CONSISTIR_NFSE_TERCEIRO(db::Conexao &c, qint64 pse, qint64 nrLcdf)
{
    if (!cabe32(nrLcdf) || !cabe16(pse))
        return recusaSimples(kNaoLocalizada);
    // Should several rows share the NR_LCDF, the one with the lowest ARV_ID is judged.
    return pelaLinha(c,
                     db::Consulta(QStringLiteral("SELECT A.NR_DESPESA, A.IDF_EM, A.SPS, Z.STATUS "
                                                 "FROM fiscal_arqlf_nfseter_terceiro AS A "
                                                 "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS WHERE A.NR_LCDF = ? "
                                                 "ORDER BY A.ARV_ID LIMIT 1"),
                                  {static_cast<long long>(nrLcdf)}),
                     pse);
}

Veredito LOCALIZAR_NFSE_DETALHE(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                                qint64 numero, qint64 pse)
{
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    // Model 99 decides both how the issuer text is read and which search runs. For it the
    // direction only has to be non-empty, since servico does not receive it.
    const bool servicoPedido = modelo == 99;
    const std::optional<Emissor> e = emissorDoTexto(emissor, servicoPedido ? Leitor::Servico : Leitor::Detalhe);
    // An unknown issuer or an unfit number is reported as not found, in the wording of the search
    // that would have run. The issuer has to be tested here because it is dereferenced below.
    if (!e || !cabe16(modelo) || !cabe32(numero) || !cabe16(pse))
        return recusaSimples(servicoPedido
                                 ? QStringLiteral("Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais ")
                                 : QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    return servicoPedido ? servico(c, *e, numero, pse) : notaEletronica(c, *e, modelo, direcao, numero, pse);
}

Veredito CONSISTIR_NFSE_PROPRIA(qint64 pse, qint64 prNfse)
{
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return CONSISTIR_NFSE_PROPRIA(c, pse, prNfse);
}

Veredito CONSISTIR_NFSE_TERCEIRO(qint64 pse, qint64 nrLcdf)
{
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return CONSISTIR_NFSE_TERCEIRO(c, pse, nrLcdf);
}

Veredito LOCALIZAR_NFSE_DETALHE(const QString &emissor, qint64 modelo, const QString &direcao, qint64 numero,
                                qint64 pse)
{
    // The overload called below makes the same test; repeating it here avoids opening a connection
    // for a request that is refused anyway.
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return LOCALIZAR_NFSE_DETALHE(c, emissor, modelo, direcao, numero, pse);
}

} // namespace arv::fiscal
