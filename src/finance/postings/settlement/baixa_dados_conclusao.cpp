// The conclusion of the settlement data unit: the batch's titles locked and each
// settled once through the settlement chain with its own work row.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_gravacao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/ajuste.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/nomes_escritores.h"
#include "finance/ledger/valores.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

#include <algorithm>
#include <map>

namespace arv::lancamentos::baixa {

namespace v = valores;
using namespace detalhe;
using texto::Dinheiro;

namespace {

// Refusal for a request that names no account. concluirBaixa returns it before any statement runs,
// so no title is locked and gravada stays false.
db::Aviso avisoConta()
{
    return {QStringLiteral("Informação Obrigatoria Ausente !! Conta Corrente !! não Foi Informado * Informação "
                           "Obrigatorio!,Por Favor Informe a Informação Solicitada"),
            QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"),
            db::Aviso::Icone::Exclamacao};
}

// Numbers as the warning shows them: {12, 15} gives "12, 15", and an empty list gives an empty
// text.
QString listaNumeros(const std::vector<qint32> &numeros)
{
    QStringList t;
    for (qint32 n : numeros)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

// "?, ?, ?" and the values.
QString marcadores(const std::vector<qint32> &numeros, db::Parametros &valores)
{
    // The values are appended to what the caller already holds, so a statement with an earlier "?"
    // must put that value in first. An empty list would leave "IN ()", which is not valid SQL; the
    // callers here pass lists they know to hold at least one number.
    QStringList m;
    for (qint32 n : numeros) {
        m << QStringLiteral("?");
        valores.emplace_back(n);
    }
    return m.join(QStringLiteral(", "));
}

// Titles one status update writes at most.
constexpr size_t kTitulosPorStatus = 500;

} // namespace

// Only payment on the due date itself gives 940. Due on the 10th, a payment on the 9th gives 941
// just as one on the 11th does. An invalid payment date also gives 941, even when the due date is
// invalid too and the two compare equal.
qint32 statusFaturaPaga(const QDate &pagamento, const QDate &vencimento)
{
    return pagamento.isValid() && pagamento == vencimento ? kFaturaPagaNoVencimento : kFaturaPagaForaVencimento;
}

namespace {

// The tags and names under which the conclusion's chain writers record a failure.
std::map<Escritor, NomeDoEscritor> nomesDaConclusao()
{
    auto n = [](const char *etiqueta, const char *nome) {
        return NomeDoEscritor{QString::fromLatin1(etiqueta), QString::fromLatin1(nome)};
    };
    // One entry per writer of the chain. The two settled-title writers, one for each side, share
    // the same tag and name.
    return {
        {Escritor::Operacao, n("X-0706-00054", "OPTPAGARAGORA_Click")},
        {Escritor::Baixa, n("F-00240-00061", "GRAVAR_FIN_CONTA_OPCX_BAIXA")},
        {Escritor::Movimento, n("F-00240-00065", "GRAVAR_FIN_CONTA_MOVE")},
        {Escritor::Deposito, n("F-00241-00088", "GRAVAR_FIN_CONTA_MOVE_DEPOSITO")},
        {Escritor::Saque, n("F-00240-00064", "GRAVAR_FIN_CONTA_MOVE_SAQUE")},
        {Escritor::DuplicataBaixada, n("F-0063-00071", "GRAVAR_fin_conta_opcx_baixa_ARQDADOS")},
        {Escritor::FaturaBaixada, n("F-0063-00071", "GRAVAR_fin_conta_opcx_baixa_ARQDADOS")},
    };
}

} // namespace

// Runs on the unit's own connection. A caller that already has a transaction open must use the
// overload that takes a connection, or the settlement would not be part of its transaction.
ResultadoConclusao concluirBaixa(const PedidoConclusao &p, const db::Sessao &s)
{
    db::Conexao c = db::exigirConexao(kConexao);
    return concluirBaixa(c, p, s);
}

// Works in a fixed order inside one transaction: lock the titles, part them into those fit to
// settle and those left out, read their documents, write the operation row, set the statuses, run
// the chain, and last record the adjustments, which need the settlement numbers the chain gives
// back.
ResultadoConclusao concluirBaixa(db::Conexao &conexao, const PedidoConclusao &p, const db::Sessao &s)
{
    ResultadoConclusao vazio;
    if (!p.cCTA) {
        vazio.aviso = avisoConta();
        return vazio;
    }
    // Sorted first because std::unique drops only neighbours that are equal: {7, 3, 7} becomes {3,
    // 7}. Without this a number asked for twice and not found would be named twice in the warning.
    std::vector<qint32> pedidos = p.titulos;
    std::sort(pedidos.begin(), pedidos.end());
    pedidos.erase(std::unique(pedidos.begin(), pedidos.end()), pedidos.end());
    // Past this point the list holds at least one number, which the IN lists below rely on.
    if (pedidos.empty()) {
        vazio.aviso = mensagens::aviso(QStringLiteral("NENHUM TITULO FOI SELECIONADO PARA BAIXA !"));
        return vazio;
    }

    // Declared outside the transaction body because both the step record and the writers' names
    // must last for the whole save, and the body refers to passo by reference.
    db::PassoDaGravacao passo(kFormulario);
    const NomesDosEscritores nomes(passo, nomesDaConclusao());
    const EscritorDaBaixa doTitulo = escritorDoTitulo(p.lado);
    return passo.salvar([&] {
        return db::emTransacao(conexao, [&](db::Conexao &c) {
            // The step record is reset and the result is built inside the body, so a body that is
            // run again starts from nothing and carries over no titles from the earlier run.
            passo.recomecar();
            ResultadoConclusao r;
            const Tabelas &t = tabelas(p.lado);

            // Every title locked in number order: two workstations never settle one twice.
            db::Parametros valores;
            const QString lista = marcadores(pedidos, valores);
            // The statement filters on number alone. Deleted, settled and re-marked titles come
            // back too and are judged below, on locked values that no other transaction can change
            // before this one ends.
            const db::Resultado titulos = c.consultar(
                QStringLiteral("SELECT ") + t.numero + QStringLiteral(" AS NUMERO, ") + t.lancamento
                    + QStringLiteral(" AS LANCAMENTO, SPS, SIT_REG, nLOG, DT_VCTO, ") + t.valor
                    + QStringLiteral(" AS VALOR, vACRE, vDESC, cMO, CFMO, OPFI FROM ") + t.titulo + QStringLiteral(" WHERE ") + t.numero
                    + QStringLiteral(" IN (") + lista + QStringLiteral(") ORDER BY ") + t.numero
                    + QStringLiteral(" FOR UPDATE"),
                valores);
            // The batch number goes last because "nLOG = ?" follows the IN list in the statement.
            // The copy leaves the first query's values as they were.
            db::Parametros valoresTrabalho = valores;
            valoresTrabalho.emplace_back(p.lote);
            const db::Resultado trabalho = c.consultar(QStringLiteral("SELECT ") + colunasTrabalho(p.lado)
                                                           + QStringLiteral(" FROM ") + t.trabalho + QStringLiteral(" WHERE ")
                                                           + t.numero + QStringLiteral(" IN (") + lista
                                                           + QStringLiteral(") AND nLOG = ? AND SIT_REG = 'E'"),
                                                       valoresTrabalho);
            // Work rows by title number, from this batch only. Should a title have more than one,
            // emplace keeps the first that was read.
            std::map<qint32, LinhaTrabalho> linhas;
            for (const db::Linha &l : trabalho)
                linhas.emplace(static_cast<qint32>(l.inteiro(u"NUMERO")), linhaTrabalho(l, p.lado));

            // What the later steps need of a title that passed the checks, so that its row is read
            // only once.
            struct Apto {
                qint32 numero;
                qint32 lancamento;
                QDate vencimento;
                std::optional<Dinheiro> valor, vACRE, vDESC;
                TituloLido lido; // as locked above: the chain does not read it again
            };
            std::vector<Apto> aptos;
            // Numbers the query gave back; a requested number that is not among them has no title
            // row.
            std::vector<qint32> vistos;
            for (const db::Linha &l : titulos) {
                const qint32 nr = static_cast<qint32>(l.inteiro(u"NUMERO"));
                vistos.push_back(nr);
                const std::optional<qint32> sps = v::codigoDoBanco(l.campo(u"SPS"));
                // A title without a status counts as open; one that is not live (SIT_REG other
                // than 'E') never does.
                const bool aberto = l.texto(u"SIT_REG") == u"E" && (!sps || *sps < kStatusFechado);
                // The stamp alone is not enough. descartarLote drops the work rows and leaves the
                // stamps, so a title can still carry this batch number and have nothing that says
                // what it is paid with. This test also makes the linhas.at calls below sure to
                // find their row.
                const bool doLote = l.inteiro(u"nLOG") == p.lote && linhas.count(nr) > 0;
                if (!aberto || !doLote) {
                    r.ignorados.push_back(nr);
                    continue;
                }
                const TituloLido lido = tituloDaLinha(l, nr);
                // A bill whose value was lowered elsewhere since it was marked with a
                // discount would be paid a negative amount: it is left out as changed
                // at another workstation.
                const LinhaTrabalho &w = linhas.at(nr);
                // Example: a bill of 100.00 marked with an adjustment of -30.00 and since lowered
                // to 20.00 would come to -10.00, so it is left out. Lowered to exactly 30.00 it
                // comes to zero and still goes on.
                if (p.lado == Lado::Pagar && w.ajuste && w.valorPago && lido.valor
                    && *lido.valor + w.vAjuste.value_or(Dinheiro()) < Dinheiro()) {
                    r.ignorados.push_back(nr);
                    continue;
                }
                aptos.push_back({nr, lido.lancamento, v::dataDoBanco(l.campo(u"DT_VCTO")), lido.valor,
                                 v::dinheiroDoBanco(l.campo(u"vACRE")), v::dinheiroDoBanco(l.campo(u"vDESC")), lido});
            }
            // Titles that no longer exist are reported like the ones changed elsewhere.
            for (qint32 nr : pedidos)
                if (std::find(vistos.begin(), vistos.end(), nr) == vistos.end())
                    r.ignorados.push_back(nr);
            // The list was filled in two passes, so it is sorted again for the warning.
            std::sort(r.ignorados.begin(), r.ignorados.end());

            const QString tipo = p.lado == Lado::Pagar ? QStringLiteral("DUPLICATAS") : QStringLiteral("FATURAS");
            // The warning does not stop the batch: the remaining titles are still settled, and the
            // result then carries both this text and gravada = true.
            if (!r.ignorados.empty())
                r.aviso = mensagens::aviso(QStringLiteral("AS ") + tipo + QStringLiteral(" ") + listaNumeros(r.ignorados)
                                           + QStringLiteral(" NÃO FORAM BAIXADAS ,FORAM BAIXADAS OU SELECIONADAS EM OUTRA "
                                                            "ESTAÇÃO !"));
            // Leaves before the first write, so no operation row is made for a batch with nothing
            // to settle.
            if (aptos.empty())
                return r;

            // Each title's own posting document goes on its movement.
            std::map<qint32, QString> documentos;
            {
                std::vector<qint32> lancs;
                for (const Apto &a : aptos)
                    lancs.push_back(a.lancamento);
                // Several titles may belong to one posting: three instalments of posting 50 ask
                // for its document once.
                std::sort(lancs.begin(), lancs.end());
                lancs.erase(std::unique(lancs.begin(), lancs.end()), lancs.end());
                db::Parametros vl;
                const QString ml = marcadores(lancs, vl);
                const db::Resultado docs = c.consultar(QStringLiteral("SELECT ") + t.lancamento
                                                           + QStringLiteral(" AS NR, DOCUMENTO FROM ") + t.cabecalho
                                                           + QStringLiteral(" WHERE ") + t.lancamento + QStringLiteral(" IN (")
                                                           + ml + u')',
                                                       vl);
                for (const db::Linha &l : docs)
                    documentos.emplace(static_cast<qint32>(l.inteiro(u"NR")), l.texto(u"DOCUMENTO"));
            }

            // One operation for the whole batch; every settlement below carries its number.
            r.NR_OPCX = GRAVAR_FIN_CONTA_OPCX(c, p.cCTA, s);
            const QString lancamento = p.PSE && *p.PSE == pse::VariosBoletos
                ? QStringLiteral("Pagamento de Varios Boletos")
                : QStringLiteral("CTRLE DE BAIXA");
            // Each title's status first, then the chain of every title, each table's rows in one statement.
            std::vector<PedidoBaixa> baixas;
            // Runs in step with baixas: each title adds one entry to both, an empty one when it
            // has no adjustment. The last loop pairs them by position, so a title skipped in one
            // list would shift the adjustments of all that follow.
            std::vector<std::optional<Ajuste>> ajustes;
            // The titles that take one status, written by one statement for many.
            std::map<qint32, std::vector<qint32>> porStatus;
            for (const Apto &a : aptos) {
                const LinhaTrabalho &w = linhas.at(a.numero);
                PedidoBaixa b;
                b.tituloGravado = a.lido;
                b.lado = p.lado;
                b.titulo = a.numero;
                b.NR_OPCX = r.NR_OPCX;
                b.cCTA = p.cCTA;
                b.pagamento = w.pagamento;
                b.lancamento = lancamento;
                b.PSE = p.PSE;
                // A document typed for the batch goes on every title; otherwise each takes its
                // posting's own. The [] gives an empty text when the posting was not found.
                b.documento = p.documento.isEmpty() ? documentos[a.lancamento] : p.documento;
                b.observacao = p.observacao;
                if (p.lado == Lado::Receber) {
                    // The due date comes from the locked row and the payment date from the work
                    // row, so titles of one batch can end with different statuses.
                    const qint32 sps = statusFaturaPaga(w.pagamento, a.vencimento);
                    // A receivable settles at the amount it was marked with, not at its own value:
                    // an invoice of 100.00 marked with 95.00 is settled at 95.00.
                    b.valor = w.valorPago;
                    b.valorPagoTitulo = w.valorPago;
                    b.SPS = sps;
                    b.conta = p.nomeConta; // the settled invoice names the account; a settled bill does not
                    b.OPFI = w.OPFI;
                    b.OPFIPago = w.OPFI;
                    b.cMOPAGO = w.cMOPAGO;
                    b.CFMPAGO = w.CFMPAGO;
                    porStatus[sps].push_back(a.numero);
                    ajustes.emplace_back();
                } else {
                    // The bill settles at its own value, the adjusted one when it was marked so.
                    std::optional<Dinheiro> valor = a.valor;
                    // An adjusted value of nothing was marked empty: the bill keeps its
                    // value, and its adjustment is recorded all the same.
                    if (w.ajuste && (w.valorPago || w.vAjuste)) {
                        // The marked adjustment goes on the bill's value as it stands now:
                        // a change made elsewhere since the marking is not undone.
                        std::optional<Dinheiro> novo;
                        // A bill now worth 100.00 with an adjustment of -10.00 gives 90.00. A bill
                        // with no value takes the marked amount as it is. Without a marked amount
                        // novo stays empty, and the bill keeps its value.
                        if (w.valorPago)
                            novo = a.valor ? *a.valor + w.vAjuste.value_or(Dinheiro()) : w.valorPago;
                        if (novo)
                            valor = novo;
                        const db::Valor ajustado = v::dinheiro(novo);
                        passo.em(doTitulo.etiqueta, doTitulo.nome, [&] {
                            // An empty novo goes in as null, and COALESCE then leaves both value
                            // columns alone. vAJUSTE is added to, not replaced, so earlier
                            // adjustments stay in the sum. The status is set here as well, which
                            // is why this bill is not put in porStatus.
                            c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET "
                                                      "vDUPLICATA = COALESCE(?, vDUPLICATA), "
                                                      "vDuplictaMO = COALESCE(?, vDuplictaMO), "
                                                      "vAJUSTE = COALESCE(vAJUSTE, 0) + ?, SPS = ? "
                                                      "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                                       {ajustado, ajustado, w.vAjuste.value_or(Dinheiro()).paraBanco(),
                                        kDuplicataBaixada, a.numero});
                        });
                    } else {
                        porStatus[kDuplicataBaixada].push_back(a.numero);
                    }
                    b.valor = valor;
                    b.valorPagoTitulo = valor;
                    b.vBAIXA = valor;
                    // The bill's own operation goes on the movement; without one, the operation it was marked with.
                    b.OPFI = w.OPFI;
                    b.vACRE = a.vACRE;
                    b.vDESC = a.vDESC;
                    b.SPS = kDuplicataBaixada;
                    std::optional<Ajuste> aj;
                    // Recorded for every bill marked for adjustment, even one with neither amount
                    // nor adjustment, which took the plain status path above.
                    if (w.ajuste) {
                        aj.emplace();
                        aj->NR_DUPLICATA = a.numero;
                        aj->vMulta = w.vMulta;
                        aj->vJuros = w.vJuros;
                        aj->vOutros = w.vOutros;
                        aj->vAJUSTAR = w.vAjuste;
                        aj->vAJUSTADO = w.valorPago ? valor : std::nullopt; // empty when the bill kept its value
                    }
                    ajustes.push_back(aj);
                }
                baixas.push_back(b);
                r.baixados.push_back(a.numero);
            }
            for (const auto &[sps, numeros] : porStatus)
                for (size_t inicio = 0; inicio < numeros.size(); inicio += kTitulosPorStatus) {
                    // Cuts the list into runs of at most 500: 1200 titles of one status take three
                    // statements, of 500, 500 and 200.
                    const auto de = numeros.begin() + static_cast<std::ptrdiff_t>(inicio);
                    const std::vector<qint32> parte(
                        de, de + static_cast<std::ptrdiff_t>(std::min(kTitulosPorStatus, numeros.size() - inicio)));
                    // The status is the first value because SET comes before the IN list.
                    db::Parametros valores{sps};
                    const QString lista = marcadores(parte, valores);
                    passo.em(doTitulo.etiqueta, doTitulo.nome, [&] {
                        c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET SPS = ? WHERE ") + t.numero
                                       + QStringLiteral(" IN (") + lista + QStringLiteral(") AND SIT_REG = 'E'"),
                                   valores);
                    });
                }
            const std::vector<ChavesBaixa> chaves = baixarTitulos(c, baixas, s);
            // The keys are matched to the titles by position, so baixas must reach the chain in
            // the order in which ajustes was filled. The adjustment is written last because its
            // settlement number exists only now.
            for (size_t i = 0; i < ajustes.size(); ++i) {
                if (!ajustes[i])
                    continue;
                ajustes[i]->nBAIXA = chaves[i].nBAIXA;
                GRAVAR_FIN_AJUSTE(c, *ajustes[i], s);
            }
            // Set only once every write above has gone through; each early return leaves it false.
            r.gravada = true;
            return r;
        });
    });
}

} // namespace arv::lancamentos::baixa
