// The general reports screen driven through its widgets as the main menu opens it:
// its three modes, the party with the branch picker, the item report with its
// check, a print of two copies, "Cancelar" and a new report clearing every filter,
// the stock type "all", the documents' export read back, the rows access keys and
// volumes repeat as grid, count, listing and export show them, and the purchases list.
#include "teste_main.h"

#include "fixture_movimento_estoque.h"
#include "fixture_relatorios_gerais.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "reports/general/financeiro_frmrelatorio_gerais.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

using namespace arv;
using namespace arv::relatorios::gerais;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMRELATORIO_GERAIS;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// What a control shows as its caption: a label's text, a button's, a frame's title.
QString legendaDe(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

// The first control Tab reaches on a window.
QString primeiroDaOrdem(QWidget *janela)
{
    for (QWidget *w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            return w->objectName();
    return {};
}

QStringList abas(QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList itens(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"PDF"_s}; }
};

// A printer that fails at its first text, as one taken away while printing.
class EscritorQuebrado final : public impressao::EscritorPagina {
public:
    double larguraTexto(const QString &texto) const override { return 10.0 * texto.size(); }
    double alturaTexto() const override { return 20; }
    double larguraPagina() const override { return 2000; }
    double alturaPagina() const override { return 1400; }

protected:
    double larguraColuna() const override { return 10; }
    void desenhar(double, double, const QString &) override { throw std::runtime_error("impressora retirada"); }
    void aoNovaPagina() override {}
    void aoEncerrar() override {}
};

class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        if (falhar) {
            EscritorQuebrado q;
            documento(q);
            return;
        }
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        impressos.push_back(std::move(e));
    }
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
    bool falhar = false;
};

class DialogoRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &, QWidget *) override { return resposta; }
    std::optional<impressao::Escolha> resposta;
};

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

bool impresso(const impressao::EscritorGravador &e, const QString &texto)
{
    for (const auto &o : e.textos())
        if (o.texto == texto)
            return true;
    return false;
}

// How often a text is printed at a print column.
int impressoNaColuna(const impressao::EscritorGravador &e, int coluna, const QString &texto)
{
    int n = 0;
    for (const auto &o : e.textos())
        if (o.texto == texto && o.x == e.posicaoColuna(coluna))
            ++n;
    return n;
}

} // namespace

class tst_FinanceiroFrmRelatorioGerais : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    Tela *t = nullptr;
    SemImpressoras impressoras_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;
    AbridorGravador abridor_;

    void abrir()
    {
        abrirFinanceiroFrmRelatorioGerais(sessao_, nullptr);
        t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
    }

    void relatorio(const QString &nome)
    {
        teste::escolher(t->CMBSEL, u"RELATORIO FISCAL DE ENTRADA"_s);
        teste::escolher(t->CMBOPCAO, nome);
    }

    void pesquisar()
    {
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

    // The head office, with the choice the branch picker is given.
    void escolherMeridiano(const char *opcao)
    {
        servicos().navegador.aoAbrir([opcao](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            if (QString::fromLatin1(opcao) == u"cancelar") {
                f->BtCancela->click();
            } else {
                f->findChild<QRadioButton *>(QString::fromLatin1(opcao))->click();
                f->BtConfirma->click();
            }
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"DISTRIBUIDORA MERIDIANO LTDA"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.NR_LOG = 86;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2024, 5, 2);
        impressao::ListaImpressoras::instalar(&impressoras_);
        impressao::Saida::instalar(&saida_);
        impressao::DialogoImpressora::instalar(&dialogo_);
        ui::AbridorArquivo::instalar(&abridor_);
    }

    void cleanupTestCase()
    {
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
        ui::AbridorArquivo::instalar(nullptr);
    }

    void init()
    {
        teste::gerais::carregar();
        servicos().limpar();
        saida_.impressos.clear();
        abridor_.abertos.clear();
        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 1};
    }

    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        servicos().limpar();
    }

    void modos()
    {
        abrir();
        QCOMPARE(t->windowTitle(), u"RELATORIOS FINANCEIROS GERAIS"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"_s);
        QVERIFY(t->FRADADOS->isVisible() && !t->TABGERAL->isVisible() && !t->CMBOPCAO->isVisible());
        QVERIFY(t->BtSair->isVisible() && t->BTAJUDA->isVisible() && !t->BTCANCELAR->isVisible());
        QCOMPARE(itens(t->CMBSEL), QStringList{u"RELATORIO FISCAL DE ENTRADA"_s});
        teste::escolher(t->CMBSEL, u"RELATORIO FISCAL DE ENTRADA"_s);
        QCOMPARE(t->PSE, 7590);
        QCOMPARE(itens(t->CMBOPCAO), (QStringList{u"DOCUMENTOS FISCAIS DE ENTRADA"_s,
                                                  u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s,
                                                  u"MOVIMENTO DE ESTOQUE DA NOTA DE ENTRADA"_s}));
        QVERIFY(t->BTCANCELAR->isVisible());
        teste::escolher(t->CMBOPCAO, u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QCOMPARE(t->LBLcREL, u"13"_s);
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisa"_s, u"Filtrar Detalhes"_s}));
        QVERIFY(t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(t->CMBFILTRO->currentText(), u"EMISSÃO DF"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBESTOQUE->currentText(), u"TODAS AS PEÇAS DO ESTOQUE"_s);
        QCOMPARE(t->CMBORDENAR->currentText(), u"NR FISCAL"_s);
        QCOMPARE(t->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        QCOMPARE(itens(t->PAINEL->CMBTIPORAZAO), (QStringList{u"FORNECEDOR"_s, u"FORESTRANGEIRO"_s}));
        QCOMPARE(t->LBLMDOCUMENTO->text(), u"DOCUMENTO FISCAL - TERCEIROS"_s);
        QVERIFY(!t->OPTDF_ENTRADA->isVisible() && t->OPTDF_SAIDA->isChecked());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // Filters no report reads stay out of sight.
        QVERIFY(t->FRAOCF->isHidden() && t->FRANOTAFISCAL_FATURA->isHidden() && t->FRALANCAMENTO_DESPESA->isHidden()
                && t->FRACONTROLESAIDA->isHidden() && t->TXTNR_FISCAL->isHidden());
        QVERIFY(!t->TXTRMR->isHidden() && !t->FRARMERC->isHidden());
        teste::retratar(*t, u"relatorios_gerais_filtros"_s);
        // The stock movement searches too, and reads a product.
        teste::escolher(t->CMBOPCAO, u"MOVIMENTO DE ESTOQUE DA NOTA DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible() && t->FRAPRODUTO->isVisible());
        // The documents' report has no product.
        teste::escolher(t->CMBOPCAO, u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QVERIFY(!t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QVERIFY(t->FRADADOS->isVisible() && !t->TABGERAL->isVisible());
    }

    // The synthetic form opens the grouping page; the analytic one closes it. The
    // product and exit reports' step rebuilds the presentation lists on either.
    void apresentacao_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("cREL");
        QTest::addColumn<bool>("sintetico");
        QTest::addColumn<QStringList>("relatorios");
        QTest::addColumn<QStringList>("ordens");
        const QStringList seis{u"PRODUTO"_s, u"TEMPO"_s, u"DT ENTRADA"_s, u"STATUS"_s, u"DT EMISSÃO"_s,
                               u"RAZÃO SOCIAL"_s};
        QTest::newRow("fiscal entry, synthetic")
            << 7590 << u"12"_s << true << QStringList{u"GERAL"_s, u"PADRÃO"_s}
            << QStringList{u"NR FISCAL"_s, u"NOTA FISCAL"_s};
        QTest::newRow("fiscal entry, analytic")
            << 7590 << u"12"_s << false << QStringList{u"GERAL"_s, u"PADRÃO"_s}
            << QStringList{u"NR FISCAL"_s, u"NOTA FISCAL"_s};
        QTest::newRow("exit report, synthetic") << 2804 << u"48"_s << true << QStringList{u"PADRÃO"_s, u"SAIDA"_s}
                                                << seis;
        QTest::newRow("product report, analytic") << 2804 << u"46"_s << false << QStringList{u"PADRÃO"_s} << seis;
        QTest::newRow("another report of the step, synthetic")
            << 2804 << u"47"_s << true << QStringList{u"PADRÃO"_s} << QStringList{u"TEMPO"_s};
    }

    void apresentacao()
    {
        QFETCH(int, passo);
        QFETCH(QString, cREL);
        QFETCH(bool, sintetico);
        QFETCH(QStringList, relatorios);
        QFETCH(QStringList, ordens);
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        t->PSE = passo;
        t->LBLcREL = cREL;
        // The other form first, so the one under test changes what shows.
        QTest::mouseClick(sintetico ? t->OPTANALITICO : t->OPTSINTETICO, Qt::LeftButton);
        QTest::mouseClick(sintetico ? t->OPTSINTETICO : t->OPTANALITICO, Qt::LeftButton);
        QCOMPARE(t->OPTSINTETICO->isChecked(), sintetico);
        QCOMPARE(t->OPTANALITICO->isChecked(), !sintetico);
        QCOMPARE(abas(t->TABGERAL).contains(u"Relatorio Sintético"_s), sintetico);
        QCOMPARE(!t->FRAAGRUPAMENTO->isHidden(), sintetico);
        QCOMPARE(itens(t->CMBRELATORIO), relatorios);
        QCOMPARE(itens(t->CMBORDENAR), ordens);
        if (passo != 2804)
            return;
        QCOMPARE(itens(t->CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
        QCOMPARE(t->CMBFILTRO->currentText(), u"EMISSÃO"_s);
        QCOMPARE(itens(t->CMBGRID), QStringList{u"NORMAL"_s});
        QCOMPARE(t->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        QCOMPARE(t->CMBORDENAR->currentText(), u"TEMPO"_s);
        if (!sintetico)
            return;
        QVERIFY(t->CHKAGRP_NFFAT->isHidden() && t->CHKAGRP_NFS->isHidden());
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), u"Relatorio Sintético"_s);
    }

    // The captions of the report mode's controls as it opens, before any is clicked.
    void legendas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("tipo de ocf") << u"LBLMTIPO_OCF"_s << u"TIPO DE OCC .:"_s;
        QTest::newRow("ocf") << u"LBLMPESQUISA_OCF"_s << u"OCF:"_s;
        QTest::newRow("opcoes") << u"FRARELATORIO"_s << u"Opçoes de Relatorio"_s;
        QTest::newRow("ordenar") << u"LBLMORDENAR"_s << u"Ordenar Por.:"_s;
        QTest::newRow("relatorio") << u"LBLMRELATORIO"_s << u"Relatorio"_s;
        QTest::newRow("tipo rs") << u"LBLTIPORS"_s << u"TIPO RS :"_s;
        QTest::newRow("razao") << u"FRARAZAOSOCIAL"_s << u"Razão Social"_s;
        QTest::newRow("razao escolhida") << u"FRAMOSTRARRS"_s << u"RAZAO SOCIAL SELECIONADA"_s;
        QTest::newRow("estoque") << u"LBLMTPESTQ"_s << u"Tipo de Estoque"_s;
        QTest::newRow("imprimir") << u"BtImp"_s << u"Im&primir"_s;
        QTest::newRow("cancelar") << u"BTCANCELAR"_s << u"&Cancelar"_s;
        QTest::newRow("tempo") << u"FRADATAS"_s << u"Tempo"_s;
        QTest::newRow("filtrar por data") << u"LBLMFILTRAR"_s << u"Filtrar Por Data"_s;
        QTest::newRow("opcoes de filtro") << u"LBLMSEL"_s << u"Opcoes de Filtro "_s;
        QTest::newRow("inicio") << u"LBLINICIO"_s << u"INICIO:"_s;
        QTest::newRow("fim") << u"LBLFIM"_s << u"FIM.:"_s;
    }
    void legendas()
    {
        QFETCH(QString, nome);
        QFETCH(QString, legenda);
        abrir();
        teste::escolher(t->CMBSEL, u"RELATORIO FISCAL DE ENTRADA"_s);
        teste::escolher(t->CMBOPCAO, u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        auto *w = t->findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        QCOMPARE(legendaDe(w), legenda);
    }

    // The control Tab reaches first: the document's number as a report opens, the
    // code box under the code search of a product, a refused receipt's box.
    void primeiroParaTab_data()
    {
        QTest::addColumn<QString>("relatorioNome");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("primeiro");
        QTest::newRow("documentos") << u"DOCUMENTOS FISCAIS DE ENTRADA"_s << QString() << u"TXTDOCFISCAL"_s;
        QTest::newRow("itens") << u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s << QString() << u"TXTCODPECA"_s;
        QTest::newRow("nome do produto")
            << u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s << u"OPTBUSCA_NOME"_s << u"TXTCODPECA"_s;
        QTest::newRow("codigo outra vez")
            << u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s << u"OPTBUSCA_CODIGO"_s << u"TXTCODPECA"_s;
        QTest::newRow("rmr recusado") << u"DOCUMENTOS FISCAIS DE ENTRADA"_s << u"TXTRMR"_s << u"TXTRMR"_s;
    }
    void primeiroParaTab()
    {
        QFETCH(QString, relatorioNome);
        QFETCH(QString, acao);
        QFETCH(QString, primeiro);
        abrir();
        teste::escolher(t->CMBSEL, u"RELATORIO FISCAL DE ENTRADA"_s);
        teste::escolher(t->CMBOPCAO, relatorioNome);
        if (acao == u"TXTRMR") {
            t->TXTRMR->setFocus();
            QTest::keyClicks(t->TXTRMR, u"999999"_s);
            t->TXTDOCFISCAL->setFocus();
            QCOMPARE(t->TXTRMR->text(), QString());
        } else if (!acao.isEmpty()) {
            t->findChild<QRadioButton *>(acao)->click();
        }
        QCOMPARE(primeiroDaOrdem(t), primeiro);
    }

    // A day of a year left untouched is asked for before any search.
    // The detail numbers take digits alone, whatever is typed; the nature of
    // operation takes nothing typed. The screen goes on.
    void teclasDosDetalhes()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        for (QLineEdit *c : {t->TXTNR_CTRLS, t->TXTNR_ERM, t->TXTPESQUISA}) {
            c->clear();
            QTest::keyClicks(c, u"1a2,.3-"_s);
            QCOMPARE(c->text(), u"123"_s);
        }
        QTest::keyClicks(t->CMBNATUREZA_OPERACAO, u"VENDA"_s);
        QCOMPARE(t->CMBNATUREZA_OPERACAO->currentText(), QString());
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // The exit control is checked against the party filter's type as shown, with
    // or without a party: the supplier type the screen opens on is a type chosen.
    void controleDeSaidaPeloTipo_data()
    {
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("fica");
        const QString naoLocalizado = u"PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO "
                                      ",POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO "
                                      "FOI EXCLUIDO "_s;
        QTest::newRow("supplier type alone, a supplier's control") << u"tipo"_s << u"8673"_s << QStringList{} << u"8673"_s;
        QTest::newRow("supplier type alone, a client's control")
            << u"tipo"_s << u"8674"_s << QStringList{naoLocalizado} << QString();
        QTest::newRow("the supplier chosen, its control") << u"parte"_s << u"8673"_s << QStringList{} << u"8673"_s;
        QTest::newRow("the other type alone, a supplier's control")
            << u"estrangeiro"_s << u"8673"_s << QStringList{naoLocalizado} << QString();
    }
    void controleDeSaidaPeloTipo()
    {
        QFETCH(QString, parte);
        QFETCH(QString, controle);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, fica);
        const QString limpar = u"DELETE FROM derec_ctrls WHERE NR_CTRLS IN (8673, 8674);"_s;
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, limpar + u"INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, "
                                                 "SIT_REG) VALUES (8673, NULL, 1, 4, 8660, 597, 'E'), "
                                                 "(8674, NULL, 1, 1, 901, 597, 'E');"_s);
        const auto volta = qScopeGuard([&] { b.executarScript(u"arventis"_s, limpar); });
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        if (parte == u"parte")
            escolherMeridiano("OPTMATRIZ");
        else if (parte == u"estrangeiro")
            teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORESTRANGEIRO"_s);
        // No control kind is listed here: the screen asks for one and checks all the same.
        QCOMPARE(t->CMBTIPO_CTRLS->currentText(), QString());
        mensagens.prepend(u"Por Favor Informe O tipo do Controle de Saida"_s);
        servicos().mensagens.limpar();
        t->TXTNR_CTRLS->setText(controle);
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_CTRLS, &e);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->TXTNR_CTRLS->text(), fica);
    }

    // Text pasted into the exit control or its protocol that reads as no number names
    // neither: told not found and emptied, even where a control and a protocol are
    // numbered 0.
    void controleDeSaidaColado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mensagem");
        const QString controle = u"PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO "
                                 ",POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO "
                                 "FOI EXCLUIDO "_s;
        const QString protocolo = u"PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR "
                                  "FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI "
                                  "EXCLUIDO "_s;
        QTest::newRow("letters in the control") << u"TXTNR_CTRLS"_s << u"12A"_s << controle;
        QTest::newRow("letters in the protocol") << u"TXTNR_ERM"_s << u"66A"_s << protocolo;
    }
    void controleDeSaidaColado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, colado);
        QFETCH(QString, mensagem);
        const QString limpar = u"DELETE FROM derec_ctrls WHERE NR_CTRLS IN (0, 8673);"
                               "DELETE FROM derec_ctrls_protocolo WHERE NR_ERM = 0;"_s;
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, limpar + u"INSERT INTO derec_ctrls_protocolo (NR_ERM, SIT_REG) VALUES (0, 'E');"
                                                 "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, "
                                                 "SIT_REG) VALUES (0, 0, 1, 4, 0, 597, 'E'), "
                                                 "(8673, NULL, 1, 4, 8660, 597, 'E');"_s);
        const auto volta = qScopeGuard([&] { b.executarScript(u"arventis"_s, limpar); });
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        // The protocol is checked with a control number in its box.
        t->TXTNR_CTRLS->setText(u"8673"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        servicos().mensagens.limpar();
        c->setText(colado);
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &e);
        // No control kind is listed here: leaving the control asks for one first.
        QStringList mensagens{mensagem};
        if (c == t->TXTNR_CTRLS)
            mensagens.prepend(u"Por Favor Informe O tipo do Controle de Saida"_s);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(c->text(), QString());
    }

    // Text pasted into the receiving protocol, the fiscal document or the invoice note
    // that reads as no number names none: told not found and emptied, even where a
    // protocol, a document and a note are numbered 0.
    void numeroColado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("comParte");
        QTest::addColumn<QStringList>("mensagens");
        const QString naoLocalizado = u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s;
        QTest::newRow("receiving protocol") << u"TXTRMR"_s << false
                                            << QStringList{u"PROTOCOLO RMR NÃO LOCALIZADO"_s};
        QTest::newRow("fiscal document, no party")
            << u"TXTDOCFISCAL"_s << false
            << QStringList{naoLocalizado, u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s};
        QTest::newRow("fiscal document of the party")
            << u"TXTDOCFISCAL"_s << true
            << QStringList{u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - "
                           "Por Favor Verifique o Numero Informado ,Se Esta Correto"_s};
        QTest::newRow("invoice note")
            << u"TXTNR_NFFAT"_s << false
            << QStringList{u"Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir "
                           "de Janeiro 2018 - Se sua Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR "
                           "TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta "
                           "Correto!!!!!!"_s};
    }
    void numeroColado()
    {
        QFETCH(QString, caixa);
        QFETCH(bool, comParte);
        QFETCH(QStringList, mensagens);
        const QString limpar = u"DELETE FROM DEREC_RMR WHERE RMR = 0;"
                               "DELETE FROM fiscal_arqlf WHERE NR_FISCAL = 8669;"
                               "DELETE FROM fiscal_arqlf_nfe_terceiro WHERE NR_FISCAL = 8669;"
                               "DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 8669;"_s;
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s,
                         limpar + u"INSERT INTO DEREC_RMR (RMR, SPS, DT_EM, SIT_REG) VALUES (0, 40, '2024-03-18', 'E');"
                                  "INSERT INTO fiscal_arqlf (NR_FISCAL, CRS, IDtRS, IDcRS, CMZ, SPS, OFE, IDF_EM, tpNf, "
                                  "IDmDF, DT_EM, HR_EM, finNFe, SIT_REG) VALUES (8669, 8660, 4, 3, 8660, 509, 1, 1, 1, "
                                  "55, '2024-03-18', '09:12:00', 1, 'E');"
                                  "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
                                  "(8669, 0, '2024-03-15', 'E');"
                                  "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                  "VALUES (8669, 0, '2024-03-15', '1', 'E');"_s);
        const auto volta = qScopeGuard([&] { b.executarScript(u"arventis"_s, limpar); });
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        if (comParte)
            escolherMeridiano("OPTMATRIZ");
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        servicos().mensagens.limpar();
        c->setText(u"12A"_s);
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &e);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(c->text(), QString());
    }

    // Each kind shows its own inputs, empty; the captions give the kind up or empty its
    // box; leaving a box and searching check what the kind asks for.
    void tiposDaData_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("period, then year") << u"periodo-ano"_s;
        QTest::newRow("caption empties the box") << u"legenda"_s;
        QTest::newRow("filter caption gives the kind up") << u"filtrar"_s;
        QTest::newRow("year left") << u"ano"_s;
        QTest::newRow("period end left wrong") << u"fim"_s;
        QTest::newRow("period without end") << u"sem-fim"_s;
        QTest::newRow("month 13") << u"mes13"_s;
    }
    void tiposDaData()
    {
        QFETCH(QString, caso);
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QCOMPARE(t->CMBFILTRO->currentText(), u"EMISSÃO DF"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        auto sair = [](QWidget *w) {
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(w, &e);
        };
        servicos().mensagens.limpar();
        if (caso == u"periodo-ano") {
            teste::escolher(t->CMBDATA, u"PERIODO"_s);
            QVERIFY(t->MSKDATAINICIO->isVisible() && t->MSKDATAFIM->isVisible());
            QVERIFY(t->LBLINICIO->isVisible() && t->LBLFIM->isVisible());
            QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
            teste::escolher(t->CMBDATA, u"ANO"_s);
            QVERIFY(!t->MSKDATAINICIO->isVisible() && !t->MSKDATAFIM->isVisible());
            QVERIFY(t->MSKDATA->isVisible());
            QCOMPARE(t->MSKDATA->texto(), u"____"_s);
            QCOMPARE(t->LBLMDATA->text(), u"ANO"_s);
            QVERIFY(t->MSKDATA->hasFocus());
        } else if (caso == u"legenda") {
            teste::escolher(t->CMBDATA, u"MES/ANO"_s);
            QTest::keyClicks(t->MSKDATA, u"032024"_s);
            QCOMPARE(t->MSKDATA->texto(), u"03/2024"_s);
            t->TXTRMR->setFocus();
            QTest::mouseClick(t->LBLMDATA, Qt::LeftButton);
            QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
            QVERIFY(t->MSKDATA->hasFocus());
        } else if (caso == u"filtrar") {
            teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
            QCOMPARE(t->LBLMDATA->text(), u"DATA(DIA)"_s);
            QTest::mouseClick(t->LBLMFILTRAR, Qt::LeftButton);
            QCOMPARE(t->CMBDATA->currentText(), QString());
            QCOMPARE(t->CMBFILTRO->currentText(), u"EMISSÃO DF"_s);
            QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
            QVERIFY(!t->MSKDATAINICIO->isVisible() && !t->MSKDATAFIM->isVisible());
            // The letters typed into a list change nothing.
            QTest::keyClicks(t->CMBDATA, u"ANO"_s);
            QCOMPARE(t->CMBDATA->currentText(), QString());
        } else if (caso == u"ano") {
            teste::escolher(t->CMBDATA, u"ANO"_s);
            QTest::keyClicks(t->MSKDATA, u"2a0,2.4"_s);
            QCOMPARE(t->MSKDATA->texto(), u"2024"_s);
            sair(t->MSKDATA);
            QCOMPARE(servicos().mensagens.textos(), QStringList());
        } else if (caso == u"fim") {
            teste::escolher(t->CMBDATA, u"PERIODO"_s);
            t->MSKDATAFIM->setFocus();
            QTest::keyClicks(t->MSKDATAFIM, u"31022020"_s);
            sair(t->MSKDATAFIM);
            QCOMPARE(servicos().mensagens.textos().size(), 2);
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
            QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        } else if (caso == u"sem-fim") {
            teste::escolher(t->CMBDATA, u"PERIODO"_s);
            QTest::keyClicks(t->MSKDATAINICIO, u"10052020"_s);
            pesquisar();
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s);
            QCOMPARE(servicos().mensagens.vistas().back().titulo,
                     u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
            QVERIFY(t->MSKDATAFIM->hasFocus());
            QVERIFY(t->BTPESQUISAR->isVisible());
        } else {
            teste::escolher(t->CMBDATA, u"MES/ANO"_s);
            QTest::keyClicks(t->MSKDATA, u"132020"_s);
            pesquisar();
            QCOMPARE(servicos().mensagens.textos().size(), 1);
            QVERIFY(servicos().mensagens.ultimoTexto() != u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"_s);
            QVERIFY(t->BTPESQUISAR->isVisible());
            QCOMPARE(t->GRIDDADOS->linhas(), 1);
        }
    }

    void diaAnoVazio()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"DIA/ANO"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        QVERIFY(t->MSKDATA->hasFocus());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // A failure inside the date check is registered under the check's own tag, and
    // the search goes no further.
    void falhaNaChecagemDeDatas()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"_s);
            servicos().encerramento.limpar();
        });
        pesquisar();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F518050"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
    }

    // The party type's own choice has no tag: a failure while its names are read is
    // recorded under the untagged code with its name, not under the type list's key rule.
    void falhaNaEscolhaDoTipo()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE SIS_RS_IDTIPO TO tst_fora_idtipo"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_idtipo TO SIS_RS_IDTIPO"_s);
            servicos().encerramento.limpar();
        });
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORNECEDOR"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"999999"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CMBTIPORAZAO_Click"_s);
    }

    // The branch picker reads the head office, hands back code, kind and name, and
    // clears on cancel; the items of the group are searched and printed twice.
    void parteEImpressao()
    {
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        escolherMeridiano("OPTMATRIZFILIAL");
        auto *picker = qobject_cast<partes::SIS_SUBFRMFILIAL *>(servicos().navegador.ultima());
        QVERIFY(picker);
        QCOMPARE(picker->LBLCMZ, u"8660"_s);
        QCOMPARE(picker->LBLIDtRS, u"4"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"8660"_s);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"MATRIZ + FILIAL"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        // A party alone does not make an item search.
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"PARA ESTE TIPO DE RELATORIO E OBRIGADO INFORMAR A RAZÃO SOCIAL E O PERIODO DE PESQUISA "_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 10);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 9 Items"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QVERIFY(t->BtImp->isVisible() && !t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"relatorios_gerais_itens"_s);

        // Two copies, one message after them.
        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 2};
        const size_t antes = servicos().mensagens.vistas().size();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(t->gAGRUPAMENTO, u"RAZAO"_s);
        QCOMPARE(saida_.impressos.size(), size_t(2));
        QVERIFY(impresso(*saida_.impressos[0], u"0012-RFEDFRELNFRZ"_s));
        QVERIFY(impresso(*saida_.impressos[1], u"RAZAO SOCIAL .:DISTRIBUIDORA MERIDIANO LTDA - MATRIZ E FILIAIS"_s));
        QCOMPARE(servicos().mensagens.vistas().size(), antes + 1);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);
        QVERIFY(!t->BtImp->isVisible());

        // A cancelled printer choice prints and says nothing.
        teste::escolher(t->CMBORDENAR, u"NOTA FISCAL"_s);
        pesquisar();
        dialogo_.resposta.reset();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(2));
        QCOMPARE(servicos().mensagens.vistas().size(), antes + 1);
        QVERIFY(t->BtImp->isVisible());

        // The chosen party given up, which offers the search again in place of the
        // result it narrowed; the picker's cancel leaves no party.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        escolherMeridiano("cancelar");
        QCOMPARE(t->PAINEL->parte.CRS, QString());
    }

    // A listed name whose supplier is gone since the list was read finds no
    // party: nothing changes, and the result on screen stays.
    void nomeSemParte()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhas() > 1);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'X' WHERE CRS = 8660"_s);
        const auto voltar = qScopeGuard(
            [&] { b.executarScript(u"arventis"_s, u"UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'E' WHERE CRS = 8660"_s); });
        const int linhas = t->GRIDDADOS->linhas();
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"DISTRIBUIDORA MERIDIANO LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(!t->PAINEL->FRARAZAO->isHidden() && t->PAINEL->FRAMOSTRARRS->isHidden());
        QCOMPARE(t->GRIDDADOS->linhas(), linhas);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
    }

    // The stock movement of the demo's document: supplier, document and the sale
    // stock are asked for in turn; the rows are the screen session's own, printed
    // under the document's header and dropped when the screen is left.
    void movimentoEstoque()
    {
        teste::movimento::carregar();
        abrir();
        QVERIFY(t->nLOG > 0);
        relatorio(u"MOVIMENTO DE ESTOQUE DA NOTA DE ENTRADA"_s);
        QCOMPARE(t->LBLcREL, u"30"_s);
        teste::escolher(t->CMBORDENAR, u"NR FISCAL"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"PARA ESTE TIPO DE RELATORIO E OBRIGADO INFORMAR A RAZÃO SOCIAL "_s);
        escolherMeridiano("OPTMATRIZ");
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"PARA ESTE TIPO DE RELATORIO E OBRIGADO INFORMAR A NOTA FISCAL "_s);
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"4521"_s);
        t->TXTRMR->setFocus();
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR SELECIONE O TIPO DE ESTOQUE QUE DESEJA PESQUISAR"_s);
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE REPARO"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"ESTE RELATORIO E EXCLUSIVO PARA O ESTOQUE DE COMERCIO"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE VENDA"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 8);
        QCOMPARE(t->GRIDDADOS->colunas(), 15);
        QCOMPARE(t->GRIDDADOS->texto(0, 3), u"DESCRIÇAÕ DO PRODUTO"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), u"ENCERRADO"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 8), u"MERCADO BOA VISTA LTDA"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 7 Items"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QVERIFY(t->BtImp->isVisible() && !t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        QCOMPARE(t->LBLRMR, u"8661"_s);
        QCOMPARE(t->LBLnCPRA, u"8661"_s);
        QCOMPARE(t->LBLDT_DF, u"15/03/2024"_s);
        const QString daSessao = u"SELECT COUNT(*) FROM RELATORIO_AQVDAMOVE WHERE nLOG = %1"_s.arg(t->nLOG);
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            QCOMPARE(c.valor(daSessao), u"7"_s);
        }
        teste::retratar(*t, u"relatorios_gerais_movimento"_s);

        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QVERIFY(impresso(*saida_.impressos[0], u"0005-REAVMES"_s));
        QVERIFY(impresso(*saida_.impressos[0],
                         u"NOTA FISCAL .:4521-15/03/2024    RMR.:8661 PRENOTA .:8661  CPRA.: 8661       OCF.: "_s));
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);

        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        t = nullptr;
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        QCOMPARE(c.valor(daSessao), u"0"_s);
    }

    // A document bought for consumption is told and lists nothing; the stock type it
    // was bought under does not stay behind the one chosen: once the purchase is
    // corrected, the document is searched under the sale stock the list still shows.
    void movimentoDeNotaDeConsumo()
    {
        teste::movimento::carregar();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"UPDATE COMPRA SET TE = 2 WHERE RMR = 8661"_s);
        const auto voltar =
            qScopeGuard([&] { b.executarScript(u"arventis"_s, u"UPDATE COMPRA SET TE = 1 WHERE RMR = 8661"_s); });
        abrir();
        relatorio(u"MOVIMENTO DE ESTOQUE DA NOTA DE ENTRADA"_s);
        teste::escolher(t->CMBORDENAR, u"NR FISCAL"_s);
        escolherMeridiano("OPTMATRIZ");
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"4521"_s);
        t->TXTRMR->setFocus();
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE VENDA"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"ESTA NOTA FOI LANÇADA COMO CONSUMO - O RELATORIO QUE AQUISICAO E SAIDA - NÃO APRESENTARA RESULTADO"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        b.executarScript(u"arventis"_s, u"UPDATE COMPRA SET TE = 1 WHERE RMR = 8661"_s);
        // The document typed again offers the search again.
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClick(t->TXTDOCFISCAL, Qt::Key_Backspace);
        QTest::keyClicks(t->TXTDOCFISCAL, u"1"_s);
        t->TXTRMR->setFocus();
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->GRIDDADOS->linhas(), 8);
    }

    // A printer failing inside the stock-movement listing is registered under the
    // listing's own tag and name.
    void falhaNaListagemDoMovimento()
    {
        teste::movimento::carregar();
        abrir();
        relatorio(u"MOVIMENTO DE ESTOQUE DA NOTA DE ENTRADA"_s);
        teste::escolher(t->CMBORDENAR, u"NR FISCAL"_s);
        escolherMeridiano("OPTMATRIZ");
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"4521"_s);
        t->TXTRMR->setFocus();
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE VENDA"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 8);
        teste::limparRegistroErros();
        saida_.falhar = true;
        const auto voltar = qScopeGuard([&] {
            saida_.falhar = false;
            servicos().encerramento.limpar();
        });
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0550-00070"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"RELATORIO_AQVDAMOVE"_s);
    }

    // The receiving protocol narrows the entry reports: emptied by hand after a search,
    // or left holding a protocol the check accepts, it takes the result away and offers
    // the search again, so nothing is printed that the list shown does not answer.
    void protocoloDeixadoDepoisDaPesquisa()
    {
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        escolherMeridiano("OPTMATRIZ");
        QTest::keyClicks(t->TXTCODPECA, u"86610"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE REPARO"_s);
        t->TXTRMR->setFocus();
        QTest::keyClicks(t->TXTRMR, u"8661"_s);
        pesquisar();
        const int doProtocolo = t->GRIDDADOS->linhasDados();
        QVERIFY(doProtocolo > 0);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        servicos().mensagens.limpar();
        t->TXTRMR->setFocus();
        t->TXTRMR->selectAll();
        QTest::keyClick(t->TXTRMR, Qt::Key_Backspace);
        t->CMBORDENAR->setFocus();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QVERIFY(!t->BtImp->isVisible() && t->BTPESQUISAR->isVisible());
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() >= doProtocolo);
        t->TXTRMR->setFocus();
        t->CMBORDENAR->setFocus();
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        t->TXTRMR->setFocus();
        QTest::keyClicks(t->TXTRMR, u"8661"_s);
        t->CMBORDENAR->setFocus();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->TXTRMR->text(), u"8661"_s);
        QVERIFY(!t->BtImp->isVisible() && t->BTPESQUISAR->isVisible());
    }

    // Enter in the receiving protocol searches at once; leaving the box afterwards, the
    // protocol accepted and unchanged, keeps the result just found and its print.
    void protocoloPesquisadoComEnter()
    {
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        escolherMeridiano("OPTMATRIZ");
        QTest::keyClicks(t->TXTCODPECA, u"86610"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE REPARO"_s);
        t->TXTRMR->setFocus();
        QTest::keyClicks(t->TXTRMR, u"8661"_s);
        QTest::keyClick(t->TXTRMR, Qt::Key_Return);
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        servicos().mensagens.limpar();
        t->CMBORDENAR->setFocus();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->TXTRMR->text(), u"8661"_s);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
    }

    // A number typed over one the last search read and refused on leaving: the box
    // is emptied, and the result it narrowed is taken away with the search offered
    // again, as for a box emptied by hand.
    void recusadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("recusado");
        QTest::newRow("receiving protocol") << u"TXTRMR"_s << u"999999"_s;
        QTest::newRow("fiscal document") << u"TXTDOCFISCAL"_s << u"4522"_s;
        QTest::newRow("exit control") << u"TXTNR_CTRLS"_s << u"999999"_s;
        QTest::newRow("exit control protocol") << u"TXTNR_ERM"_s << u"999999"_s;
        QTest::newRow("invoice note") << u"TXTNR_NFFAT"_s << u"999999"_s;
    }
    void recusadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, recusado);
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        escolherMeridiano("OPTMATRIZ");
        QTest::keyClicks(t->TXTCODPECA, u"86610"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE REPARO"_s);
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"4521"_s);
        t->TXTRMR->setFocus();
        QTest::keyClicks(t->TXTRMR, u"8661"_s);
        // The exit control's boxes set as the search finds them, their checks aside.
        t->TXTNR_CTRLS->setText(u"8673"_s);
        t->TXTNR_ERM->setText(u"8675"_s);
        t->TXTNR_NFFAT->setText(u"8676"_s);
        t->CMBORDENAR->setFocus();
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->selectAll();
        QTest::keyClicks(c, recusado);
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &e);
        QCOMPARE(c->text(), QString());
        QVERIFY(!t->BtImp->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // A code not found after one found drops the product found: it narrows no later
    // search, and the result it narrowed is taken away with the search offered again.
    void produtoNaoAchadoDepoisDeAchado()
    {
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        escolherMeridiano("OPTMATRIZ");
        QTest::keyClicks(t->TXTCODPECA, u"86610"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8661"_s);
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE REPARO"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        t->TXTCODPECA->clear();
        QTest::keyClicks(t->TXTCODPECA, u"86699"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
        QCOMPARE(t->LBLCODPROD, QString());
        QCOMPARE(t->LBLCODIGO->text() + t->LBLPRODUTO->text() + t->LBLPNCLIENTE->text(), QString());
        QCOMPARE(t->TXTCODPECA->text(), u"86699"_s);
        QVERIFY(!t->BtImp->isVisible() && t->BTPESQUISAR->isVisible());
    }

    // "Cancelar" and a new report clear every filter; "all" stock narrows nothing; the
    // document number is checked against the chosen party.
    void limpeza()
    {
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        escolherMeridiano("OPTMATRIZ");
        QTest::keyClicks(t->TXTCODPECA, u"86610"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8661"_s);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible());
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE REPARO"_s);
        QCOMPARE(t->LBLTE, u"3"_s);
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"4522"_s);
        t->TXTRMR->setFocus();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por Favor "
                 "Verifique o Numero Informado ,Se Esta Correto"_s);
        QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"4521"_s);
        t->TXTRMR->setFocus();
        QCOMPARE(t->TXTDOCFISCAL->text(), u"4521"_s);
        QTest::keyClicks(t->TXTRMR, u"8661abc"_s);
        QCOMPARE(t->TXTRMR->text(), u"8661"_s);
        pesquisar();
        // One item of one purchase, once for each of the two volumes.
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QCOMPARE(t->GRIDDADOS->texto(1, 19), u"8662"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 19), u"8662"_s);
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(impresso(*saida_.impressos.back(), u"0015-RFEDFRELNFRZNFP"_s));

        // A new report starts empty.
        teste::escolher(t->CMBOPCAO, u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->LBLCODPROD, QString());
        QCOMPARE(t->LBLTE, QString());
        QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        QCOMPARE(t->TXTRMR->text(), QString());
        QVERIFY(t->FRAPRODUTO->isVisible() && t->PAINEL->FRARAZAO->isVisible());
        teste::escolher(t->CMBESTOQUE, u"TODAS AS PEÇAS DO ESTOQUE"_s);
        QCOMPARE(t->LBLTE, u"0"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 10);

        // So does another action.
        QTest::keyClicks(t->TXTRMR, u"8662"_s);
        teste::escolher(t->CMBSEL, u"RELATORIO FISCAL DE ENTRADA"_s);
        QCOMPARE(t->TXTRMR->text(), QString());
        QCOMPARE(t->LBLcREL, QString());
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        teste::escolher(t->CMBOPCAO, u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);

        // So does "Cancelar".
        teste::escolher(t->CMBESTOQUE, u"ESTOQUE DE VENDA"_s);
        QTest::keyClicks(t->TXTRMR, u"8662"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLTE, QString());
        QCOMPARE(t->TXTRMR->text(), QString());
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
    }

    // The documents' search, its export read back, and its listing by grouping.
    void documentosExportados()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        auto digitar = [](ui::CaixaMascara *c, const QString &texto) {
            c->setFocus();
            c->setCursorPosition(0);
            QTest::keyClicks(c, texto);
        };
        digitar(t->MSKDATAINICIO, u"01032024"_s);
        // A date typed in part is refused as the box is left.
        digitar(t->MSKDATAFIM, u"3103"_s);
        t->MSKDATAINICIO->setFocus();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"01/03/2024"_s);
        digitar(t->MSKDATAFIM, u"31032024"_s);
        pesquisar();
        // One document of two volumes: two rows, and both count.
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 2 Items"_s);
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible());
        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());
        const std::optional<planilha::PlanilhaLida> p = planilha::lerPlanilha(abridor_.abertos.front());
        QVERIFY(p);
        QCOMPARE(p->texto(1, 2), u"RELATORIO COMPRA"_s);
        // The grid from row 3 on, its columns from B on.
        QCOMPARE(p->texto(3, 1), u"NR FISCAL"_s);
        QCOMPARE(p->texto(3, 2), u"RMR"_s);
        QCOMPARE(p->texto(4, 1), u"8661"_s);
        QCOMPARE(p->texto(4, 6), u"000004521"_s);
        QCOMPARE(p->texto(5, 13), u"5"_s);
        QCOMPARE(p->texto(5, 15), u"1.620,00"_s);
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(impresso(*saida_.impressos.back(), u"0006-RFEDF"_s));
        QVERIFY(impresso(*saida_.impressos.back(), u"Filtro.: EMISSÃO DF Periodo-Inicio 01/03/2024 Fin 31/03/2024"_s));
    }

    // A date typed over the one searched withdraws the result: the listing's filter
    // line would name the new period over the documents of the old one.
    void dataDigitadaDepoisDaPesquisa()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QTest::keyClicks(t->MSKDATAINICIO, u"01032024"_s);
        t->MSKDATAFIM->setFocus();
        QTest::keyClicks(t->MSKDATAFIM, u"31032024"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        t->MSKDATAFIM->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATAFIM, u"15"_s);
        QCOMPARE(t->MSKDATAFIM->texto(), u"15/03/2024"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
    }

    // An items search that finds nothing after one that found rows is told under
    // "ATENÇÃO"; the grid keeps its 21 headings alone, the result page, print and
    // export are withdrawn, and the count stays as the earlier search left it.
    void itensSemSelecaoDepoisDeAchados()
    {
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        pesquisar();
        const int achados = t->GRIDDADOS->linhas() - 1;
        QVERIFY(achados > 0);
        const QString contagem = t->LBLITENSELECIONADOS->text();
        QCOMPARE(contagem, u"Foram Selecionados %1 Items"_s.arg(achados));
        QVERIFY(t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
        QVERIFY(t->FRARESULTADO->isVisible());

        t->MSKDATA->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATA, u"2019"_s);
        QCOMPARE(t->MSKDATA->texto(), u"2019"_s);
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não ocorreu Seleção de Dados !"_s});
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(t->GRIDDADOS->colunas(), 21);
        QCOMPARE(t->GRIDDADOS->texto(0, 17), u"DT/HR ENTRADA"_s);
        QVERIFY(!t->FRARESULTADO->isVisible());
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
        QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
    }

    // The fiscal document typed or given up after an items search withdraws the
    // result: the listing's grouping and subject line read these boxes, and would
    // name a document over the rows of another search.
    void documentoMudadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("mudanca");
        QTest::newRow("number typed") << QString() << u"numero"_s;
        QTest::newRow("date typed") << QString() << u"data"_s;
        QTest::newRow("caption clicked") << u"4521"_s << u"legenda"_s;
        // The issuer picks the NF-e table the items are read through.
        QTest::newRow("own issue chosen") << QString() << u"proprio"_s;
        QTest::newRow("other party's issue chosen") << QString() << u"terceiros"_s;
    }

    void documentoMudadoDepoisDaPesquisa()
    {
        QFETCH(QString, antes);
        QFETCH(QString, mudanca);
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        // Own-issued NF-e: the record of two access keys, under head office and branches.
        escolherMeridiano(mudanca == u"terceiros" ? "OPTMATRIZFILIAL" : "OPTMATRIZ");
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        if (mudanca == u"terceiros")
            QTest::keyClicks(t->TXTRMR, u"8662"_s);
        if (!antes.isEmpty()) {
            t->TXTDOCFISCAL->setFocus();
            QTest::keyClicks(t->TXTDOCFISCAL, antes);
            t->TXTRMR->setFocus();
        }
        if (mudanca == u"terceiros")
            QTest::mouseClick(t->OPTPROPRIO, Qt::LeftButton);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhas() > 1);
        QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        if (mudanca == u"proprio" || mudanca == u"terceiros") {
            // The issuer already chosen, clicked again, changes nothing.
            QRadioButton *mesma = mudanca == u"proprio" ? t->OPTTERCEIROS : t->OPTPROPRIO;
            QTest::mouseClick(mesma, Qt::LeftButton);
            QVERIFY(t->BtImp->isVisible() && !t->BTPESQUISAR->isVisible());
        }
        if (mudanca == u"proprio") {
            QTest::mouseClick(t->OPTPROPRIO, Qt::LeftButton);
            QCOMPARE(t->LBLMDOCUMENTO->text(), u"DOCUMENTO FISCAL - PROPRIO"_s);
        } else if (mudanca == u"terceiros") {
            QTest::mouseClick(t->OPTTERCEIROS, Qt::LeftButton);
            QCOMPARE(t->LBLMDOCUMENTO->text(), u"DOCUMENTO FISCAL - TERCEIROS"_s);
        } else if (mudanca == u"numero") {
            t->TXTDOCFISCAL->setFocus();
            QTest::keyClicks(t->TXTDOCFISCAL, u"4521"_s);
            t->TXTRMR->setFocus();
            QCOMPARE(t->TXTDOCFISCAL->text(), u"4521"_s);
        } else if (mudanca == u"data") {
            t->MSKDTDOCFISCAL->setFocus();
            t->MSKDTDOCFISCAL->setCursorPosition(0);
            QTest::keyClicks(t->MSKDTDOCFISCAL, u"15"_s);
        } else {
            QTest::mouseClick(t->LBLMDOCUMENTO, Qt::LeftButton);
            QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        }
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtImp->isVisible());
    }

    // Another date column chosen after a search empties the kind: the documents found
    // by the old date are withdrawn, as the listing would print them with no date line.
    void colunaEscolhidaDepoisDaPesquisa()
    {
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QTest::keyClicks(t->MSKDATAINICIO, u"01032024"_s);
        t->MSKDATAFIM->setFocus();
        QTest::keyClicks(t->MSKDATAFIM, u"31032024"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::escolher(t->CMBFILTRO, u"EMISSÃO PRNF"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
    }

    // A printer failing inside a fiscal entry documents listing is registered under
    // the listing of the grouping: general, or one party.
    void falhaNaListagemDosDocumentos_data()
    {
        QTest::addColumn<bool>("parte");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("geral") << false << u"F-0550-00050"_s << u"RELATORIO_ENTRADA_DF"_s;
        QTest::newRow("razao") << true << u"F-0550-00051"_s << u"RELATORIO_ENTRADA_DF_RAZAO"_s;
    }
    void falhaNaListagemDosDocumentos()
    {
        QFETCH(bool, parte);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        if (parte)
            escolherMeridiano("OPTMATRIZFILIAL");
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhas() > 1);
        teste::limparRegistroErros();
        saida_.falhar = true;
        const auto voltar = qScopeGuard([&] {
            saida_.falhar = false;
            servicos().encerramento.limpar();
        });
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // The rows the joins repeat, through the screen: an item of a record of two
    // volumes is two rows, an own NF-e of two access keys one row in each report; the
    // count, the listing and the export show the same rows.
    void linhasRepetidas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("rmr");
        QTest::addColumn<QString>("peca");
        QTest::addColumn<QString>("estoque");
        QTest::addColumn<QStringList>("nrFiscal");
        QTest::addColumn<QStringList>("codigo");
        const QString documentos = u"DOCUMENTOS FISCAIS DE ENTRADA"_s, itens = u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s;
        QTest::newRow("documents, own NF-e of two keys")
            << documentos << true << u"8662"_s << QString() << QString() << QStringList{u"8662"_s}
            << QStringList{u"000004522"_s};
        QTest::newRow("items, own NF-e of two keys")
            << itens << true << u"8662"_s << QString() << QString() << QStringList{u"8662"_s}
            << QStringList{u"86600"_s};
        QTest::newRow("items, one item of a record of two volumes")
            << itens << false << u"8661"_s << u"86610"_s << u"ESTOQUE DE REPARO"_s
            << QStringList{u"8661"_s, u"8661"_s} << QStringList{u"86610"_s, u"86610"_s};
    }
    void linhasRepetidas()
    {
        QFETCH(QString, nome);
        QFETCH(bool, proprio);
        QFETCH(QString, rmr);
        QFETCH(QString, peca);
        QFETCH(QString, estoque);
        QFETCH(QStringList, nrFiscal);
        QFETCH(QStringList, codigo);
        abrir();
        relatorio(nome);
        escolherMeridiano("OPTMATRIZFILIAL");
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2024"_s);
        if (proprio)
            QTest::mouseClick(t->OPTPROPRIO, Qt::LeftButton);
        QVERIFY(t->OPTPROPRIO->isChecked() == proprio);
        if (!peca.isEmpty()) {
            QTest::keyClicks(t->TXTCODPECA, peca);
            QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        }
        if (!estoque.isEmpty())
            teste::escolher(t->CMBESTOQUE, estoque);
        QTest::keyClicks(t->TXTRMR, rmr);
        pesquisar();
        const bool eDocumentos = t->LBLcREL == u"12";
        // The number column: 5 in the documents' grid, the product code 7 in the items'.
        const int colunaCodigo = eDocumentos ? 5 : 7;
        const int n = int(nrFiscal.size());
        QCOMPARE(t->GRIDDADOS->linhas(), n + 1);
        for (int r = 1; r <= n; ++r) {
            QCOMPARE(t->GRIDDADOS->texto(r, 0), nrFiscal[r - 1]);
            QCOMPARE(t->GRIDDADOS->texto(r, 1), rmr);
            QCOMPARE(t->GRIDDADOS->texto(r, colunaCodigo), codigo[r - 1]);
        }
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados %1 Items"_s.arg(n));

        // The listing prints every row: the record's number at its column once a row.
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QCOMPARE(impressoNaColuna(*saida_.impressos[0], 6, nrFiscal[0]), n);
        QCOMPARE(impressoNaColuna(*saida_.impressos[0], 18, rmr), n);
        if (!eDocumentos) {
            QVERIFY(!t->BTEXCEL->isVisible());
            return;
        }
        // The export, from sheet row 4 and column B on: the same rows and no more.
        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 1);
        const std::optional<planilha::PlanilhaLida> p = planilha::lerPlanilha(abridor_.abertos.front());
        QVERIFY(p);
        for (int r = 1; r <= n; ++r) {
            QCOMPARE(p->texto(3 + r, 1), nrFiscal[r - 1]);
            QCOMPARE(p->texto(3 + r, 6), codigo[r - 1]);
        }
        QCOMPARE(p->texto(4 + n, 1), QString());
    }

    // The direct search sizes the labels by what the product row holds: a name or a
    // part number stored empty is text of length zero and gets the smallest-text size;
    // only a missing one leaves the size as it was.
    void tamanhoDaFonteDoProduto_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("pn"); // "NULL": no part-number row
        QTest::addColumn<qreal>("tamanhoNome");
        QTest::addColumn<qreal>("tamanhoPn");
        QTest::newRow("name 10, pn 8") << u"'ABCDEFGHIJ'"_s << u"'12345678'"_s << 24.0 << 24.0;
        QTest::newRow("name 11, pn 12") << u"'ABCDEFGHIJK'"_s << u"'123456789012'"_s << 20.0 << 18.0;
        QTest::newRow("name 30, pn 30") << u"REPEAT('N', 30)"_s << u"REPEAT('P', 30)"_s << 18.0 << 10.0;
        QTest::newRow("name 31, pn 31") << u"REPEAT('N', 31)"_s << u"REPEAT('P', 31)"_s << 8.0 << 0.0;
        QTest::newRow("empty name, empty pn") << u"''"_s << u"''"_s << 24.0 << 24.0;
        QTest::newRow("no name, no pn") << u"NULL"_s << u"NULL"_s << 0.0 << 0.0;
    }
    void tamanhoDaFonteDoProduto()
    {
        QFETCH(QString, nome);
        QFETCH(QString, pn);
        QFETCH(qreal, tamanhoNome);
        QFETCH(qreal, tamanhoPn);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s,
                         u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 8669;"
                         "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
                         "(8669, '86690', %1, 'E', 'E') ON DUPLICATE KEY UPDATE NOME_PRODUTO = VALUES(NOME_PRODUTO);"_s
                             .arg(nome)
                             + (pn == u"NULL" ? QString()
                                              : u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD) VALUES (%1, 8669);"_s
                                                    .arg(pn)));
        const auto limpar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 8669;"
                                            "DELETE FROM SIS_PRODUTO WHERE CODPROD = 8669;"_s);
        });
        abrir();
        relatorio(u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QFont f = t->LBLPRODUTO->font();
        f.setPointSizeF(13.5);
        t->LBLPRODUTO->setFont(f);
        t->LBLPNCLIENTE->setFont(f);
        QTest::keyClicks(t->TXTCODPECA, u"86690"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8669"_s);
        QCOMPARE(t->LBLPRODUTO->font().pointSizeF(), tamanhoNome > 0 ? tamanhoNome : 13.5);
        QCOMPARE(t->LBLPNCLIENTE->font().pointSizeF(), tamanhoPn > 0 ? tamanhoPn : 13.5);
    }

    // The purchases list, run by no control: its grid, count and empty result.
    void compras()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO ESTOQUE_CPRA (nCPRA, CRS, TIPO_RS, DT_EM, vTotCPRA, SIT_REG) VALUES "
                           "(8661, 8660, 4, '2024-03-10', 1620.00, 'E');"_s);
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        t->CARREGAR_GRIDCOMPRA();
        QCOMPARE(t->GRIDDADOS->colunas(), 16);
        QCOMPARE(t->GRIDDADOS->texto(0, 7), u"NOTA FISCAL / DATA"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 2), u"DISTRIBUIDORA MERIDIANO LTDA"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 1 Items"_s);
        QTest::keyClicks(t->TXTDOCFISCAL, u"4"_s);
        t->CARREGAR_GRIDCOMPRA();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI SELECIONADO NENHUM REGISTRO !"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 0 Items"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        // The empty list withdrew the report options; the next report offers them again.
        QVERIFY(t->FRARELATORIO->isHidden());
        teste::escolher(t->CMBOPCAO, u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QVERIFY(t->FRARELATORIO->isVisible());
    }

    // The purchases list stops at its 2000th purchase; with purchases left out it tells
    // the limit and shows no summary. Exactly 2000 purchases are a complete list.
    void comprasNoLimite_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("1999") << 1999 << false;
        QTest::newRow("2000") << 2000 << false;
        QTest::newRow("2001") << 2001 << true;
    }

    void comprasNoLimite()
    {
        QFETCH(int, quantas);
        QFETCH(bool, avisa);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s,
                         u"INSERT INTO ESTOQUE_CPRA (nCPRA, CRS, TIPO_RS, DT_EM, vTotCPRA, NR_NFE, SIT_REG) "
                         "SELECT 870000 + seq, 8660, 4, '2024-03-10', 10.00, 987654, 'E' FROM seq_1_to_%1;"_s.arg(quantas));
        const auto limpar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM ESTOQUE_CPRA WHERE nCPRA BETWEEN 870001 AND 872001;"_s);
        });
        abrir();
        relatorio(u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        QTest::keyClicks(t->TXTDOCFISCAL, u"987654"_s);
        servicos().limpar();
        t->LBLITENSELECIONADOS->setText(u"antes"_s);
        t->BtImp->hide();
        t->FRARELATORIO->hide();
        t->CARREGAR_GRIDCOMPRA();
        // Cut at the limit the load ends there: print and options as they were, and
        // no count, not even the last list's.
        QCOMPARE(t->LBLITENSELECIONADOS->text(), avisa ? QString() : u"Foram Selecionados %1 Items"_s.arg(quantas));
        QCOMPARE(t->BtImp->isVisibleTo(t), !avisa);
        QCOMPARE(t->FRARELATORIO->isVisibleTo(t), !avisa);
        QCOMPARE(t->GRIDDADOS->linhas(), 1 + std::min(quantas, 2000));
        QCOMPARE(t->GRIDDADOS->texto(std::min(quantas, 2000), 0), QString::number(std::min(quantas, 2000)));
        QCOMPARE(servicos().mensagens.ultimoTexto() == ui::Grade::textoLimite(2000), avisa);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmRelatorioGerais)
#include "tst_financeiro_frmrelatorio_gerais.moc"
