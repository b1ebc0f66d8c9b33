/*
 * Answers whether a financial or party record allows the step a form is about to take, and removes
 * the settlement of a title. A guard looks for rows with SIT_REG 'E' and returns a Verificacao,
 * which on refusal carries the text for the user; CONSISTIR_RAZAO_SOCIAL instead reads rows in any
 * state and answers in words. Simple lookups go through existe on a connection of their own.
 * Guards that are repeated inside a transaction have a second form on the caller's connection, and
 * the form without one opens a connection and delegates, so each rule stands in one place.
 */
#include "core/records/guardas.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"

namespace arv::db {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The connection lives only for this call, so a lookup made through here is never part of a
// caller's transaction.
Resultado ler(const QString &sql, const Parametros &valores)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return c.consultar(sql, valores);
}

// Only the presence of a row counts, which is why the queries passed in can stop at LIMIT 1.
bool existe(const QString &sql, const Parametros &valores)
{
    return !ler(sql, valores).vazio();
}

Verificacao informacao(const QString &texto)
{
    return Verificacao::recusada({texto, {}, Aviso::Icone::Informacao});
}

// Differs from informacao only in showing no icon; it serves the refusals where the record's state
// or use forbids the step, while informacao serves mainly the not-found ones.
Verificacao texto(const QString &texto)
{
    return Verificacao::recusada({texto, {}, Aviso::Icone::Nenhum});
}

const QString kDuplicataNaoLocalizada =
    QStringLiteral("Numero Da Duplicata Informada Não Foi Localizada ,Por Favor Verifique o Numero Digitado");
const QString kFaturaNaoLocalizada =
    QStringLiteral("O Nr.Fatura Informado Não Foi Localizado ,Por Favor Verifique se o Numero Digitado Esta Correto ");

// Shared by both public duplicata guards, so that they keep one query and one message.
Verificacao duplicata(qint64 nr)
{
    if (existe(QStringLiteral("SELECT NR_DUPLICATA FROM fin_despesa_duplicata WHERE SIT_REG = 'E' AND NR_DUPLICATA = ? "
                              "LIMIT 1"),
               {nr}))
        return Verificacao::aceita();
    return informacao(kDuplicataNaoLocalizada);
}

} // namespace

Verificacao CONSISTIR_DUPLICATA_EXISTE(std::optional<qint64> nrDuplicata)
{
    // An empty optional gets the same message as a number without a live row, and no connection is
    // opened for it.
    if (!nrDuplicata)
        return informacao(kDuplicataNaoLocalizada);
    return duplicata(*nrDuplicata);
}

// The first argument is ignored; the answer depends on the number alone.
Verificacao CONSISTIR_DUPLICATA_EXISTE_2(qint32, qint32 nrDuplicata)
{
    return duplicata(nrDuplicata);
}

Verificacao CONSISTIR_DESPESA_EXISTE(qint32, qint32 nrDespesa)
{
    if (existe(QStringLiteral("SELECT NR_DESPESA FROM fin_despesa WHERE SIT_REG = 'E' AND NR_DESPESA = ? LIMIT 1"),
               {nrDespesa}))
        return Verificacao::aceita();
    return informacao(
        QStringLiteral("Numero Da Despesa Informada Não Foi Localizada ,Por Favor Verifique o Numero Digitado"));
}

Verificacao CONSISTIR_CAMBIO_EXISTE(qint32, qint64 nCambio)
{
    if (existe(QStringLiteral("SELECT nCAMBIO FROM fin_cambio WHERE SIT_REG = 'E' AND nCAMBIO = ? LIMIT 1"), {nCambio}))
        return Verificacao::aceita();
    return informacao(QStringLiteral("CAMBIO NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE "
                                     "SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "));
}

Verificacao CONSISTIR_FATURA_ESTORNO(qint32 modo, std::optional<qint64> nrFatura)
{
    if (!nrFatura) // nothing to look for: no connection
        return informacao(kFaturaNaoLocalizada);
    Conexao c = ABRIR_CONEXAO(kArventis);
    return CONSISTIR_FATURA_ESTORNO(c, modo, *nrFatura);
}

// FOR UPDATE makes the check hold until the caller's transaction ends: no other session can change
// the status between this answer and the reversal. For mode 9671 an SPS of 790 is refused, 791
// passes, and NULL passes. Any other mode asks only that the live row exists.
Verificacao CONSISTIR_FATURA_ESTORNO(Conexao &c, qint32 modo, qint64 nrFatura)
{
    const Resultado r = c.consultar(
        QStringLiteral("SELECT NR_FATURA, SPS FROM fin_receita_fatura WHERE SIT_REG = 'E' AND NR_FATURA = ? FOR UPDATE"),
        {nrFatura});
    if (r.vazio())
        return informacao(kFaturaNaoLocalizada);
    // An invoice of the older layout has no status, and nothing then says it is open.
    if (modo == 9671 && !r.primeira().nulo(u"SPS") && r.primeira().inteiro(u"SPS") <= 790)
        return texto(QStringLiteral("Esta Fatura Não Foi Dada Baixa ,Portanto Não Pode Ser Estornada"));
    return Verificacao::aceita();
}

Verificacao CONSISTIR_RECEITA_EXISTE(qint32 naoUsado, qint32 nrReceita)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return CONSISTIR_RECEITA_EXISTE(c, naoUsado, nrReceita);
}

// Three refusals are tested in a fixed order: no live row, billing type, already settled. A row
// with IDtRECEITA 2 and SPS 800 therefore gets the billing message, not the settlement one. The
// row stays locked for the caller's transaction, as in the invoice guard.
Verificacao CONSISTIR_RECEITA_EXISTE(Conexao &c, qint32, qint32 nrReceita)
{
    const Resultado r = c.consultar(
        QStringLiteral("SELECT IDtRECEITA, NR_RECEITA, SPS FROM fin_receita WHERE SIT_REG = 'E' AND NR_RECEITA = ? "
                       "FOR UPDATE"),
        {nrReceita});
    if (r.vazio())
        return informacao(QStringLiteral("O Nr.Receita Informado Não Foi Localizado ,Por Favor Verifique se o Numero "
                                         "Digitado Esta Correto "));
    const qint64 tipo = r.primeira().inteiro(u"IDtRECEITA");
    // Types 1 to 3 are refused whatever their status; 0 or 4 goes on to the status test.
    if (tipo >= 1 && tipo <= 3)
        return informacao(QStringLiteral("Receita de Faturamento ,Utlize o Processo Correto Para o Estorno desta Receita "
                                         ",POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI "
                                         "EXCLUIDO "));
    // The boundary is the reverse of the invoice guard's: here 790 still passes and 791 is
    // refused, because a settled revenue needs its settlement reversed first.
    if (r.primeira().inteiro(u"SPS") > 790)
        return texto(QStringLiteral("Esta Receita  Foi Dada Baixa ,Portanto Não Pode Ser Estornada,Estorne a Baixa Para "
                                    "depois Estornar o Lançamento da  Receita"));
    return Verificacao::aceita();
}

Verificacao CONSISTIR_EXCLUSAO_CAIXA(qint32 cCXA)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return CONSISTIR_EXCLUSAO_CAIXA(c, cCXA);
}

Verificacao CONSISTIR_EXCLUSAO_CAIXA(Conexao &c, qint32 cCXA)
{
    // The sense is inverted compared with the existence guards: a row found here means the cash
    // register is in use, so it refuses.
    if (!c.consultar(QStringLiteral("SELECT cCXA FROM fin_ctacxa_caixa WHERE SIT_REG = 'E' AND cCXA = ? LIMIT 1"), {cCXA})
             .vazio())
        return texto(QStringLiteral("EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR FECHE PRIMEIRO O CAIXA COM A "
                                    "CONTA PARA DEPOIS EXCLUIR A CATEGORIA"));
    return Verificacao::aceita();
}

Verificacao CONSISTIR_EXCLUSAO_PRAZO(qint32 pOpfi)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return CONSISTIR_EXCLUSAO_PRAZO(c, pOpfi);
}

Verificacao CONSISTIR_EXCLUSAO_PRAZO(Conexao &c, qint32 pOpfi)
{
    // Revenues are asked before expenses. A term used by both is refused with the revenue message,
    // and the second query is not run.
    if (!c.consultar(QStringLiteral("SELECT pOpfi FROM fin_RECEITA WHERE SIT_REG = 'E' AND pOpfi = ? LIMIT 1"), {pOpfi})
             .vazio())
        return texto(QStringLiteral("EXISTE NO SISTEMA RECEITAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE PRIMEIRO O "
                                    "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA"));
    if (!c.consultar(QStringLiteral("SELECT pOpfi FROM fin_DESPESA WHERE SIT_REG = 'E' AND pOpfi = ? LIMIT 1"), {pOpfi})
             .vazio())
        return texto(QStringLiteral("EXISTE NO SISTEMA DESPESAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE PRIMEIRO O "
                                    "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA"));
    return Verificacao::aceita();
}

Verificacao CONSISTIR_PARCEIRO(qint32 operacao, qint32 idtRS, qint32 cRS)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return CONSISTIR_PARCEIRO(c, operacao, idtRS, cRS);
}

Verificacao CONSISTIR_PARCEIRO(Conexao &conexao, qint32 operacao, qint32 idtRS, qint32 cRS)
{
    // Any other operation passes without a query, so changing an existing partner is not refused
    // because of its own row.
    if (operacao != 4000)
        return Verificacao::aceita();
    // Number and type are matched together, since the same cRS under another IDtRS is a different
    // party.
    if (!conexao
             .consultar(QStringLiteral(
                            "SELECT CPARCER FROM SIS_SRS_PARCEIRO WHERE SIT_REG = 'E' AND IDtRS = ? AND cRS = ? LIMIT 1"),
                        {idtRS, cRS})
             .vazio())
        return texto(QStringLiteral("JA EXISTE CADASTRO DESTE PARCEIRO"));
    return Verificacao::aceita();
}

// Compares the typed name with the stored one inside the database, so the column's collation
// decides what counts as equal. A crs without a row also gives "SIM", as nothing matches.
QString CONSISTIR_RAZAO_SOCIAL(const QString &tipo, const QString &razaoSocial, qint32 crs)
{
    // The kinds it is called with, and their registers in the party-type map.
    qint32 idtRS = 0;
    if (tipo == u"CLIENTE")
        idtRS = 1;
    else if (tipo == u"FORNECEDOR")
        idtRS = 4;
    else if (tipo == u"FUNCIONARIO")
        idtRS = 3;
    else if (tipo == u"PSSERVICO") // the service-provider registry, its caller
        idtRS = 26;
    else
        throw ErroBanco(QStringLiteral("CONSISTIR_RAZAO_SOCIAL: tipo desconhecido ") + tipo);
    // The table name comes from the number chosen above and not from the caller's text, because a
    // table name cannot be bound as a parameter.
    const QString tabela = tabelaDoTipoRS(idtRS);
    const bool igual = existe(QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + tabela
                                  + QStringLiteral(" WHERE CRS = ? AND RAZAO_SOCIAL = ? LIMIT 1"),
                              {crs, razaoSocial});
    return igual ? QStringLiteral("NÃO") : QStringLiteral("SIM");
}

void EXCLUIR_BAIXA_FATURA(const QString &tipo, qint32 nrTitulo)
{
    // The transaction is opened here and the other form runs inside it, so an exception on the way
    // undoes the deletes already made.
    executarEmTransacao(kArventis, [&](Conexao &c) { EXCLUIR_BAIXA_FATURA(c, tipo, nrTitulo); });
}

void EXCLUIR_BAIXA_FATURA(Conexao &conexao, const QString &tipo, qint32 nrTitulo)
{
    // The kind fixes both the settlement table and its title column. An unknown kind throws before
    // the first read or delete.
    QString baixas, coluna;
    if (tipo == u"DEPOSITO") {
        baixas = QStringLiteral("fin_receita_fatura_baixa");
        coluna = QStringLiteral("NR_FATURA");
    } else if (tipo == u"SAQUE") {
        baixas = QStringLiteral("fin_despesa_duplicata_baixa");
        coluna = QStringLiteral("NR_DUPLICATA");
    } else {
        throw ErroBanco(QStringLiteral("EXCLUIR_BAIXA_FATURA: tipo desconhecido ") + tipo);
    }
    executarEmTransacao(conexao, [&](Conexao &c) {
        // Takes the live settlement with the lowest nBAIXA, one for each call. The LEFT JOIN still
        // returns a settlement that has no movement in fin_conta_move, so it can be removed as
        // well.
        const Resultado r = c.consultar(QStringLiteral("SELECT A.nBAIXA, B.nSAQUE, B.nDEPO FROM ") + baixas
                                            + QStringLiteral(" A LEFT JOIN fin_conta_move B ON B.nBaixa = A.nBAIXA "
                                                             "WHERE A.SIT_REG = 'E' AND A.")
                                            + coluna + QStringLiteral(" = ? ORDER BY A.nBAIXA LIMIT 1"),
                                        {nrTitulo});
        // A title without a live settlement is no error; the call ends with nothing deleted.
        if (r.vazio())
            return;
        const qint64 nBaixa = r.primeira().inteiro(u"nBAIXA");
        // Zero is treated as no settlement number. Going on would delete whatever rows happen to
        // hold 0 in these tables.
        if (nBaixa == 0)
            return;
        // Both detail numbers are taken from the movement row, so they must be read before that
        // row is deleted below.
        const qint64 nDepo = r.primeira().inteiro(u"nDEPO");
        const qint64 nSaque = r.primeira().inteiro(u"nSAQUE");
        c.executar(QStringLiteral("DELETE FROM fin_conta_move WHERE nBaixa = ?"), {nBaixa});
        // Zero means that the movement has no such detail; each of the two is tested on its own.
        if (nDepo != 0)
            c.executar(QStringLiteral("DELETE FROM fin_conta_move_depo WHERE nDEPO = ?"), {nDepo});
        if (nSaque != 0)
            c.executar(QStringLiteral("DELETE FROM fin_conta_move_saque WHERE nSAQUE = ?"), {nSaque});
        c.executar(QStringLiteral("DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"), {nBaixa});
        // The table name is one of the two literals chosen above, and the delete goes by
        // settlement number, not by title.
        c.executar(QStringLiteral("DELETE FROM ") + baixas + QStringLiteral(" WHERE nBAIXA = ?"), {nBaixa});
    });
}

} // namespace arv::db
