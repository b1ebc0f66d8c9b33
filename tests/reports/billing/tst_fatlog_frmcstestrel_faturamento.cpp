// The billing query driven through its widgets, opened through its opener in each
// mode: the actions and reports of each mode, the pending and the detail lists
// with their count and totals, the filters each step offers, the party in its
// scopes and the Cancel that empties it, the date, order and product filters; the
// billed documents and fiscal billing records with their filters, printed in
// copies, the printer choice cancelled, and the grid exported and read back.
#include "teste_main.h"

#include "banco_teste.h"
#include "fixture_faturamento.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/escritor_impressora.h"
#include "core/print/impressoras.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include <QDir>
#include <QFileInfo>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::relatorios;
using namespace Qt::Literals::StringLiterals;
using Tela = FATLOG_FRMCSTESTREL_FATURAMENTO;

Q_DECLARE_METATYPE(arv::relatorios::ModoFaturamento)

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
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

const QString kPendente = u"FATURAMENTO PENDENTE"_s;

class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"PDF"_s}; }
};

// Each document printed, on a recording writer of its own; with ARV_TELAS set, as
// a PDF there too, to be looked at as the screens' pictures are.
class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        impressos.push_back(std::move(e));
        const QByteArray pasta = qgetenv("ARV_TELAS");
        if (pasta.isEmpty())
            return;
        impressao::EscritorImpressora pdf(QString::fromLocal8Bit(pasta) + u"/impresso_"_s
                                          + QString::fromLatin1(QTest::currentTestFunction()) + u'_'
                                          + QString::number(impressos.size()) + u".pdf"_s);
        documento(pdf);
    }
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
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

int vezes(const QStringList &textos, const QString &texto)
{
    return static_cast<int>(textos.count(texto));
}

const QString kSucesso = u"Relatorios Impressos Com Sucesso !!!!"_s;

// The first control Tab reaches on a window.
QString primeiroDaOrdem(QWidget *janela)
{
    for (QWidget *w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            return w->objectName();
    return {};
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

} // namespace

class tst_FatlogFrmCstEstRelFaturamento : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    QPointer<Tela> t;
    SemImpressoras impressoras_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;
    AbridorGravador abridor_;

    void abrir(ModoFaturamento modo)
    {
        abrirFatlogFrmCstEstRelFaturamento(sessao_, modo, nullptr);
        t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
    }

    // The query mode with the pending files' action chosen.
    void consultar()
    {
        abrir(ModoFaturamento::Consultar);
        teste::escolher(t->CMBSEL, kPendente);
    }

    void relatorio(const QString &nome, const QString &acao = kPendente)
    {
        abrir(ModoFaturamento::Relatorio);
        teste::escolher(t->CMBSEL, acao);
        teste::escolher(t->CMBOPCAO, nome);
    }

    void tipoData(const QString &tipo, const QString &digitos)
    {
        teste::escolher(t->CMBDATA, tipo);
        QTest::keyClicks(tipo == u"PERIODO" ? static_cast<QWidget *>(t->MSKDATAINICIO) : t->MSKDATA, digitos);
    }

    // Types into a box and leaves it for another control, as the user does.
    void digitarESair(QLineEdit *caixa, const QString &texto, QWidget *seguinte)
    {
        caixa->setFocus();
        QTest::keyClicks(caixa, texto);
        seguinte->setFocus();
    }

    void pesquisar()
    {
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

    // The party chosen by name; a head office goes through the branch picker.
    void escolherParte(const QString &nome, const char *opcao = nullptr, const QString &filial = {})
    {
        if (opcao)
            servicos().navegador.aoAbrir([opcao, filial](QDialog *d) {
                auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
                if (!f)
                    return -1;
                f->findChild<QRadioButton *>(QString::fromLatin1(opcao))->click();
                if (!filial.isEmpty())
                    teste::escolher(f->CMBRAZAO, filial);
                f->BtConfirma->click();
                return d->result();
            });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, nome);
    }

    // Brings forward the page of the tab set that holds the control.
    void mostrarAbaDe(const QWidget *controle)
    {
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            if (t->TABGERAL->widget(i)->isAncestorOf(controle))
                t->TABGERAL->setCurrentIndex(i);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.NR_LOG = 84;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2026, 3, 25);
        teste::faturamento::carregarArquivos();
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
        ui::definirAbridorAjuda({});
    }

    // Each mode: its caption, process, title line and actions; an action leads to
    // the filters, or in the report mode to the report choice.
    void modos_data()
    {
        QTest::addColumn<ModoFaturamento>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QString>("estado");
        const QStringList tres = {u"DOCUMENTOS FATURADOS"_s, u"FATURAMENTO FISCAL"_s, kPendente};
        QTest::newRow("consulta") << ModoFaturamento::Consultar << u"Consultar Faturamento"_s << 89101
                                  << u"CONSULTA DE FATURAMENTO"_s << tres << u"CONSULTAR"_s;
        QTest::newRow("relatorio") << ModoFaturamento::Relatorio << u"Relatorio de Faturamento"_s << 89201
                                   << u"RELATORIOS DE FATURAMENTO"_s
                                   << (tres + QStringList{u"PREVISAO DE SAIDA"_s, u"PREVISAO DE SAIDA POR RAZAO SOCIAL"_s})
                                   << u"INFORMAR"_s;
        QTest::newRow("estatistica") << ModoFaturamento::Estatistica << u"Estatística de Faturamento"_s << 89301
                                     << u"ESTATISTICA DE FATURAMENTO"_s << tres << u"CONSULTAR"_s;
    }
    void modos()
    {
        QFETCH(ModoFaturamento, modo);
        QFETCH(QString, titulo);
        QFETCH(int, prc);
        QFETCH(QString, dados);
        QFETCH(QStringList, acoes);
        QFETCH(QString, estado);
        abrir(modo);
        QCOMPARE(t->LBLOUTROFORM, palavraDoModo(modo));
        QCOMPARE(t->windowTitle(), titulo);
        QCOMPARE(t->PRC, prc);
        QCOMPARE(t->LBLMDADOS->text(), dados);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(itens(t->CMBSEL), acoes);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE O RELATORIO QUE DESEJA PESQUISAR"_s);
        QVERIFY(!t->BTCANCELAR->isVisible() && !t->BTPESQUISAR->isVisible() && t->BtSair->isVisible());
        teste::escolher(t->CMBSEL, kPendente);
        QCOMPARE(t->PSE, std::optional<qint32>(7700));
        QCOMPARE(t->LBLPROCESSO, estado);
        if (estado == u"INFORMAR") {
            QCOMPARE(itens(t->CMBOPCAO),
                     (QStringList{u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s, u"ARQUIVOS PENDENTES DE FATURAMENTO"_s}));
            QVERIFY(t->CMBOPCAO->isVisible() && t->CMBOPCAO->isEnabled());
        } else {
            QVERIFY(!t->CMBOPCAO->isVisible());
            QCOMPARE(abas(t->TABGERAL), QStringList{u"Pesquisar "_s});
        }
        teste::retratar(*t, u"faturamento_modo_"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    // An opener's word that is none of the three: the design caption, no process
    // and no action to choose; the screen stays at its start.
    void palavraDesconhecida()
    {
        auto *tela = new Tela(sessao_, u"OUTRO FATURAMENTO"_s, nullptr);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->iniciar();
        tela->show();
        const auto fechar = qScopeGuard([tela] { tela->close(); });
        QCOMPARE(tela->LBLOUTROFORM, u"OUTRO FATURAMENTO"_s);
        QCOMPARE(tela->windowTitle(), u"RELATORIO DE FATURAMENTO"_s);
        QVERIFY(!tela->PRC);
        QCOMPARE(tela->CMBSEL->count(), 0);
        QCOMPARE(tela->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(abas(tela->TABGERAL), QStringList{u"Informação"_s});
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // The query mode lists the pending files by step alone: every row, the total
    // of each file once, the count of each file's service order once.
    void pendentesNaConsulta()
    {
        consultar();
        QCOMPARE(itens(t->CMBFILTRO), QStringList{u"Data Emissão"_s});
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Emissão"_s);
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s,
                                                 u"MES/ANO"_s, u"PERIODO"_s}));
        // What the pending list reads is shown, nothing else.
        QVERIFY(t->PAINEL->isVisible() && t->FRADATAS->isVisible() && t->FRAOCC->isVisible());
        QVERIFY(t->FRAPRODUTO->isVisible() && t->OPTTIPO_SERVICO->isChecked() && t->OPTBUSCA_PNCLIENTE->isChecked());
        QVERIFY(!t->FRADOC_ENTRADA->isVisible() && !t->FRAOPCAO_CSTA_REL->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible() && t->BTCANCELAR->isVisible());
        tipoData(u"MES/ANO"_s, u"032026"_s);
        QCOMPARE(t->MSKDATA->texto(), u"03/2026"_s);
        teste::retratar(*t, u"faturamento_pendentes_filtros"_s);
        pesquisar();
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->colunas(), 19);
        QCOMPARE(t->GRIDDADOS->texto(0, 17), u"SSERV"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 5);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), u"1.000,00"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 4), u"PN-AL900-B"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.250,50"_s);
        QCOMPARE(t->LBLvPdteFaturar->text(), u"1.250,50"_s);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"0,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
        // The query mode chooses no report, so no listing: export only.
        QVERIFY(!t->BtImp->isVisible() && t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"faturamento_pendentes_resultado"_s);

        // A filter changed withdraws the result until the next search.
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QTest::keyClicks(t->MSKDATA, u"01012026"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->colunas(), 26);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // The empty layout stays hidden with its frame, count and buttons.
        QVERIFY(t->GRIDDADOS->isHidden() && t->FRARESULTADO->isHidden() && t->LBLITENSELECIONADOS->isHidden());
        QVERIFY(t->BtImp->isHidden() && t->BTEXCEL->isHidden());
    }

    // A statement the server refuses is recorded under the pending list's own tag
    // and name, and ends the program.
    void falhaDosPendentes()
    {
        consultar();
        tipoData(u"MES/ANO"_s, u"032026"_s);
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE os_arquivo_posicao TO tst_fora_os_arquivo_posicao"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_os_arquivo_posicao TO os_arquivo_posicao"_s);
            servicos().encerramento.limpar();
        });
        pesquisar();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"L-0257-00054"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CARREGAR_GRIDDADOS_ARQRELFAT_PDTE"_s);
    }

    // Report 104 keeps its status in view, as it stands; the report cannot be
    // changed but through Cancel.
    void relatorioPendentes()
    {
        relatorio(u"ARQUIVOS PENDENTES DE FATURAMENTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QCOMPARE(t->LBLcREL, std::optional<qint32>(104));
        QVERIFY(t->CMBOPCAO->isVisible() && !t->CMBOPCAO->isEnabled());
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisar "_s, u"+Detalhes"_s}));
        QCOMPARE(t->CMBSTATUS->currentText(), u"ARQUIVO DE FATURAMENTO AGUARDANDO FATURAMENTO"_s);
        QVERIFY(!t->CMBSTATUS->isEnabled());
        QCOMPARE(t->LBLSPS, u"714"_s);
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"8602"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible() && !t->PAINEL->FRARAZAO->isVisible());
        // A party without a date kind or a document: the period is asked for.
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O PERIODO PARA A BUSCAR DO REGISTRO"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 10), u"OFICINA TECNICA PRECISAO ME"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"250,50"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->CMBOPCAO->isVisible());
    }

    // Another action after a search goes back to the report choice with nothing of
    // the result in reach; the report chosen again starts with no party and no date,
    // the search hidden until a filter is set.
    void outraAcaoDepoisDaPesquisa()
    {
        relatorio(u"ARQUIVOS PENDENTES DE FATURAMENTO"_s);
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible());
        teste::escolher(t->CMBSEL, u"DOCUMENTOS FATURADOS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->LBLcREL, std::nullopt);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
        QVERIFY(t->CMBOPCAO->isVisible() && t->CMBOPCAO->isEnabled());
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
        teste::escolher(t->CMBSEL, kPendente);
        teste::escolher(t->CMBOPCAO, u"ARQUIVOS PENDENTES DE FATURAMENTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QVERIFY(t->PAINEL->FRARAZAO->isVisible() && !t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(!t->BTPESQUISAR->isVisible() && !t->BtImp->isVisible());
        QVERIFY(!abas(t->TABGERAL).contains(u"Resultado"_s));
        QCOMPARE(t->LBLSPS, u"714"_s);
    }

    // Report 105 runs the detail list with the bases it reads: its own NF-e's
    // date, the goods-issue protocol and the own NF-e number.
    void relatorioDetalhe()
    {
        relatorio(u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        QCOMPARE(t->LBLcREL, std::optional<qint32>(105));
        QCOMPARE(itens(t->CMBFILTRO), (QStringList{u"Data Emissão"_s, u"Data NFe Saida"_s}));
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisar "_s, u"Faturamento"_s, u"Saida"_s}));
        QVERIFY(t->FRAOPCAO_CSTA_REL->isVisible());
        QCOMPARE(t->CMBORDENAR->currentText(), u"Nr NFe Saida"_s);
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        QVERIFY(t->TXTRMX->isVisible() && !t->TXTNR_FAT->isVisible() && !t->TXTNR_FISCAL->isVisible()
                && !t->CMBNOME_CCSP->isVisible());
        digitarESair(t->TXTRMX, u"9999"_s, t->CMBSEL);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"RMX NÃO LOCALIZADO"_s));
        QCOMPARE(t->TXTRMX->text(), QString());
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QVERIFY(t->TXTDOCFISCAL->isVisible() && t->MSKDTDOCFISCAL->isVisible() && !t->TXTNR_CTRLS->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        teste::escolher(t->CMBFILTRO, u"Data NFe Saida"_s);
        tipoData(u"DIA/MES/ANO"_s, u"12032026"_s);
        teste::escolher(t->CMBORDENAR, u"Ordem Serviço"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->colunas(), 26);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(t->GRIDDADOS->texto(1, 18), u"RMX -> 8600"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 20), u"000008600-12/03/2026"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        teste::retratar(*t, u"faturamento_detalhe_resultado"_s);

        // A live protocol in its box passes the check and nothing more: leaving
        // the box again after its search does not put the list out of date.
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"INSERT IGNORE INTO DEREC_RMX (RMX, SIT_REG) VALUES (8600, 'E')"_s);
        servicos().mensagens.limpar();
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        digitarESair(t->TXTRMX, u"8600"_s, t->CMBSEL);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        pesquisar();
        const int linhas = t->GRIDDADOS->linhasDados();
        QVERIFY(linhas > 0);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        const QStringList paginas = abas(t->TABGERAL);
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        t->TXTRMX->setFocus();
        t->CMBSEL->setFocus();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTRMX->text(), u"8600"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QCOMPARE(abas(t->TABGERAL), paginas);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
    }

    // The statistics mode searches the document steps by step alone: every status,
    // export but no listing; the product is none of theirs.
    void passosDosDocumentos_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("contagem");
        QTest::newRow("fiscal") << u"FATURAMENTO FISCAL"_s << 2 << u"Foram Selecionados 2 Items"_s;
        QTest::newRow("faturados") << u"DOCUMENTOS FATURADOS"_s << 1 << u"Foram selecionados >> 1 Items"_s;
    }
    void passosDosDocumentos()
    {
        QFETCH(QString, acao);
        QFETCH(int, linhas);
        QFETCH(QString, contagem);
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, acao);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QVERIFY(!t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QVERIFY(t->FRADOC_ENTRADA->isVisible());
        // The frame's caption is the only caption the two boxes have.
        QStringList legendas;
        for (const QLabel *l : t->FRADOC_ENTRADA->findChildren<QLabel *>())
            if (l->isVisible())
                legendas << l->text();
        QCOMPARE(legendas, QStringList{u"Documento Fiscal Terceiros -NFe-Saida"_s});
        tipoData(u"ANO"_s, u"2026"_s);
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->colunas(), 28);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
        QVERIFY(!t->BtImp->isVisible() && t->BTEXCEL->isVisible());
    }

    // Text pasted into a number box that reads as no number narrows the list to
    // nothing, never to every document, while the box shows what was pasted.
    void numeroColadoNaoListaTudo_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("RMX") << u"TXTRMX"_s;
        QTest::newRow("own NF-e") << u"TXTDOCFISCAL"_s;
        QTest::newRow("other issuer's NF-e") << u"TXTNFE"_s;
        QTest::newRow("NR FAT") << u"TXTNR_FAT"_s;
        QTest::newRow("NR FISCAL") << u"TXTNR_FISCAL"_s;
        QTest::newRow("NR CTRLS") << u"TXTNR_CTRLS"_s;
        QTest::newRow("ERM") << u"TXTNR_ERM"_s;
    }
    void numeroColadoNaoListaTudo()
    {
        QFETCH(QString, caixa);
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(u"86a1"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(c->text(), u"86a1"_s);
    }

    // A control number narrows both document lists; the kind shown narrows too only
    // when it is one of the three the lists know, so a kind the type list holds
    // besides them leaves the number alone to find its control.
    void tipoDoControle_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("linhas");
        for (const QString &acao : {u"DOCUMENTOS FATURADOS"_s, u"FATURAMENTO FISCAL"_s}) {
            const QByteArray a = acao.toUtf8();
            QTest::newRow(QByteArray(a + " entrega").constData()) << acao << u"EM-ENTREGA MATERIAL"_s << 1;
            QTest::newRow(QByteArray(a + " coleta").constData()) << acao << u"CM-COLETA MATERIAL"_s << 0;
            QTest::newRow(QByteArray(a + " outro tipo").constData()) << acao << u"XX-CONTROLE AVULSO"_s << 1;
        }
    }
    void tipoDoControle()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tipo);
        QFETCH(int, linhas);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) "
                                        "VALUES (9, 'XX-CONTROLE AVULSO', 'E')"_s);
        const auto repor = qScopeGuard(
            [&] { b.executarScript(u"arventis"_s, u"DELETE FROM derec_ctrls_idtipo WHERE IDtCTRLS = 9"_s); });
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, acao);
        tipoData(u"ANO"_s, u"2026"_s);
        teste::escolher(t->CMBTIPO_CTRLS, tipo);
        t->TXTNR_CTRLS->setText(u"8631"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        if (linhas)
            QCOMPARE(t->GRIDDADOS->texto(1, 1), u"8630"_s);
    }

    // The own document's model starts on the NF-e, whatever name the model table
    // gives it, so a number left in the box is looked up in the fiscal book.
    void modeloNfeDoDocumentoProprio()
    {
        relatorio(u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        QVERIFY(!t->CMBMODELOFISCAL->currentText().isEmpty());
        QCOMPARE(t->LBLmDF, u"55"_s);
        QCOMPARE(t->LBLIDmDF, u"55"_s);
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        servicos().mensagens.limpar();
        digitarESair(t->TXTDOCFISCAL, u"987654"_s, t->CMBSEL);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s);
        QCOMPARE(t->TXTDOCFISCAL->text(), QString());
    }

    // Pasted text that reads as no number names no document or protocol: leaving
    // its box refuses it as one not found, emptied, with the lookup's message.
    void numeroColadoRecusadoAoSair_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::newRow("RMX, no such number") << u"TXTRMX"_s << u"9999"_s;
        QTest::newRow("RMX") << u"TXTRMX"_s << u"86a1"_s;
        QTest::newRow("NR FISCAL") << u"TXTNR_FISCAL"_s << u"86a1"_s;
        QTest::newRow("other issuer's NF-e") << u"TXTNFE"_s << u"86a1"_s;
    }
    void numeroColadoRecusadoAoSair()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        mostrarAbaDe(c);
        servicos().mensagens.limpar();
        c->setFocus();
        c->setText(texto);
        t->CMBSEL->setFocus();
        QVERIFY(!servicos().mensagens.textos().isEmpty());
        QCOMPARE(c->text(), QString());
    }

    // Another issuer's NF-e left: the own-document labels take its issuer, direction
    // and model every time, empty box included; a number not in the book is told once
    // with a party chosen, twice (the book's line last) without one, and emptied.
    void nfeDeTerceiroAoSair_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("parte");
        QTest::addColumn<int>("mensagens");
        QTest::newRow("vazia") << QString() << false << 0;
        QTest::newRow("sem parte") << u"987654"_s << false << 2;
        QTest::newRow("com parte") << u"987654"_s << true << 1;
    }
    void nfeDeTerceiroAoSair()
    {
        QFETCH(QString, numero);
        QFETCH(bool, parte);
        QFETCH(int, mensagens);
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        if (parte)
            escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        mostrarAbaDe(t->TXTNFE);
        QCOMPARE(t->LBLIDF_EM, u"0"_s);
        servicos().mensagens.limpar();
        digitarESair(t->TXTNFE, numero, t->CMBSEL);
        QCOMPARE(t->LBLIDF_EM, u"1"_s);
        QCOMPARE(t->LBLTpNF, u"1"_s);
        QCOMPARE(t->LBLmDF, u"55"_s);
        QCOMPARE(servicos().mensagens.textos().size(), mensagens);
        if (mensagens == 2)
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s);
        QCOMPARE(t->TXTNFE->text(), QString());
    }

    // The other issuer's NF-e date, typed, searched and then emptied by hand, takes the
    // list away and offers the search again; searched without it, passing through the
    // empty box changes nothing.
    void dataDaNfeEsvaziadaDepoisDaPesquisa()
    {
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        mostrarAbaDe(t->MSKDT_NFE);
        t->MSKDT_NFE->setFocus();
        t->MSKDT_NFE->setCursorPosition(0);
        QTest::keyClicks(t->MSKDT_NFE, u"01042026"_s);
        servicos().mensagens.limpar();
        pesquisar();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        const int comData = t->GRIDDADOS->linhasDados();
        QVERIFY(comData > 0);
        QVERIFY(t->BTPESQUISAR->isHidden());
        QVERIFY(!t->BTEXCEL->isHidden());
        mostrarAbaDe(t->MSKDT_NFE);
        t->MSKDT_NFE->setFocus();
        t->MSKDT_NFE->selectAll();
        QTest::keyClick(t->MSKDT_NFE, Qt::Key_Backspace);
        QCOMPARE(t->MSKDT_NFE->texto(), u"__/__/____"_s);
        t->CMBSEL->setFocus();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(t->BTEXCEL->isHidden());
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > comData);
        QVERIFY(!t->BTEXCEL->isHidden());
        t->MSKDT_NFE->setFocus();
        t->CMBSEL->setFocus();
        QVERIFY(t->BTPESQUISAR->isHidden());
        QVERIFY(!t->BTEXCEL->isHidden());
    }

    // The other issuer's NF-e date typed over with a day that is no date after a
    // search: the box is emptied, and the list narrowed by the old date goes with it.
    void dataDaNfeRecusadaDepoisDaPesquisa()
    {
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        mostrarAbaDe(t->MSKDT_NFE);
        t->MSKDT_NFE->setFocus();
        t->MSKDT_NFE->setCursorPosition(0);
        QTest::keyClicks(t->MSKDT_NFE, u"01042026"_s);
        servicos().mensagens.limpar();
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->BTPESQUISAR->isHidden());
        mostrarAbaDe(t->MSKDT_NFE);
        t->MSKDT_NFE->setFocus();
        t->MSKDT_NFE->setCursorPosition(0);
        QTest::keyClicks(t->MSKDT_NFE, u"31042026"_s);
        t->CMBSEL->setFocus();
        QVERIFY(!servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->MSKDT_NFE->texto(), u"__/__/____"_s);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(t->BTEXCEL->isHidden());
    }

    // A pre-note that passes its check is kept and nothing more: leaving its box
    // again after the search leaves the list as it stands.
    void preNotaAceitaMantemLista()
    {
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        servicos().mensagens.limpar();
        digitarESair(t->TXTNR_FISCAL, u"8631"_s, t->CMBSEL);
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        pesquisar();
        const int linhas = t->GRIDDADOS->linhasDados();
        QVERIFY(linhas > 0);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        const QStringList paginas = abas(t->TABGERAL);
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        t->TXTNR_FISCAL->setFocus();
        t->CMBSEL->setFocus();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_FISCAL->text(), u"8631"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QCOMPARE(abas(t->TABGERAL), paginas);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
    }

    // The captions and tips of the screen's own controls, as the report mode shows them.
    void controles_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dica");
        QTest::newRow("cancelar") << u"BTCANCELAR"_s << u"Cancelar"_s << QString();
        QTest::newRow("ajuda") << u"BTAJUDA"_s << u"AJUDA"_s << u"PERMITI ACESSO A AJUDA DO SISTEMA "_s;
        QTest::newRow("sair") << u"BtSair"_s << u"&Sair"_s << QString();
        QTest::newRow("imprimir") << u"BtImp"_s << u"&Imprimir"_s << QString();
        QTest::newRow("exportar") << u"BTEXCEL"_s << u"&Exportar"_s << QString();
        QTest::newRow("grid") << u"LBLMGRID"_s << u"Grid"_s << QString();
        QTest::newRow("grid sel") << u"LBLGRIDSEL"_s << u"Grid Sel"_s << QString();
        QTest::newRow("ordenar") << u"LBLMORDENAR"_s << u"Ordenar Por"_s << QString();
        QTest::newRow("relatorio") << u"LBLMRELATORIO"_s << u"Relatorio .:"_s << QString();
        QTest::newRow("tipo rs") << u"LBLTIPORS"_s << u"TIPO RS :"_s << QString();
        QTest::newRow("razao") << u"FRARAZAOSOCIAL"_s << u"Razão Social"_s << QString();
        QTest::newRow("razao escolhida") << u"FRAMOSTRARRS"_s << u"Razão Social Selecionada"_s << QString();
        QTest::newRow("nome escolhido")
            << u"LBLRAZAOSOCIAL"_s << QString()
            << u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s;
    }
    void controles()
    {
        QFETCH(QString, nome);
        QFETCH(QString, legenda);
        QFETCH(QString, dica);
        relatorio(u"ARQUIVOS PENDENTES DE FATURAMENTO"_s);
        auto *w = t->findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        QCOMPARE(legendaDe(w), legenda);
        QCOMPARE(w->toolTip(), dica);
        if (QByteArray(QTest::currentDataTag()) == "grid sel")
            teste::retratar(*t, u"faturamento_apresentacao"_s);
    }

    // The product's code search puts its box first for Tab.
    // "Ordenar Por" empties the order and waits in it; the result on screen stays
    // offered for print and export, and no new search is asked for.
    // A date typed over the one searched withdraws the result: the grid, and the
    // listing whose header repeats the typed date, never stand for another date.
    void dataDigitadaDepoisDaPesquisa()
    {
        relatorio(u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        teste::escolher(t->CMBFILTRO, u"Data NFe Saida"_s);
        tipoData(u"DIA/MES/ANO"_s, u"12032026"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->MSKDATA->setFocus();
        t->MSKDATA->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATA, u"13"_s);
        QCOMPARE(t->MSKDATA->texto(), u"13/03/2026"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
    }

    // On the fiscal records a presentation chosen after a search starts the date
    // filter again: the rows found under the earlier date go with it, and the
    // search is offered again.
    void apresentacaoDepoisDaPesquisa_data()
    {
        QTest::addColumn<bool>("sintetico");
        QTest::newRow("analitico") << false;
        QTest::newRow("sintetico e analitico") << true;
    }
    void apresentacaoDepoisDaPesquisa()
    {
        QFETCH(bool, sintetico);
        relatorio(u"REGISTROS FISCAIS DO FATURAMENTO"_s, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        mostrarAbaDe(t->OPTANALITICO);
        if (sintetico) {
            QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton, {}, QPoint(6, t->OPTSINTETICO->height() / 2));
            // Nothing of the filters changed: the result stays.
            QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
            QVERIFY(!t->BTPESQUISAR->isVisible());
            mostrarAbaDe(t->OPTANALITICO);
        }
        // On the option's own mark, as the user clicks it.
        QTest::mouseClick(t->OPTANALITICO, Qt::LeftButton, {}, QPoint(6, t->OPTANALITICO->height() / 2));
        QVERIFY(t->OPTANALITICO->isChecked());
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
    }

    // The fiscal document's date typed after a search withdraws the result too: the
    // listing's subject line would name that date over the documents found.
    void dataDoDocumentoDigitadaDepoisDaPesquisa()
    {
        relatorio(u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        teste::escolher(t->CMBFILTRO, u"Data NFe Saida"_s);
        tipoData(u"DIA/MES/ANO"_s, u"12032026"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        t->MSKDTDOCFISCAL->setFocus();
        t->MSKDTDOCFISCAL->setCursorPosition(0);
        QTest::keyClicks(t->MSKDTDOCFISCAL, u"12"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
    }

    void legendaDaOrdemMantemResultado()
    {
        relatorio(u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        teste::escolher(t->CMBFILTRO, u"Data NFe Saida"_s);
        tipoData(u"DIA/MES/ANO"_s, u"12032026"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        const bool imprimir = t->BtImp->isVisible();
        const bool exportar = t->BTEXCEL->isVisible();
        QVERIFY(imprimir || exportar);
        const QStringList paginas = abas(t->TABGERAL);
        QTest::mouseClick(t->LBLMORDENAR, Qt::LeftButton);
        QCOMPARE(t->CMBORDENAR->currentText(), QString());
        QVERIFY(t->CMBORDENAR->hasFocus());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QCOMPARE(t->BtImp->isVisible(), imprimir);
        QCOMPARE(t->BTEXCEL->isVisible(), exportar);
        QCOMPARE(abas(t->TABGERAL), paginas);
    }

    void codigoPrimeiroParaTab()
    {
        consultar();
        QVERIFY(t->OPTBUSCA_PNCLIENTE->isChecked());
        QVERIFY(primeiroDaOrdem(t) != u"TXTCODPECA"_s);
        t->OPTBUSCA_CODIGO->click();
        QCOMPARE(primeiroDaOrdem(t), u"TXTCODPECA"_s);
    }

    // A part number the product register deleted gives the pending list no line
    // of its own and is shown on none.
    void pnApagadoNaoListado()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, "
                                        "CODPROD, SIT_REG) VALUES (8599, 'PN-AL900-MORTO', 'APAGADO', 8600, 'X')"_s);
        const auto voltar = qScopeGuard(
            [&] { b.executarScript(u"arventis"_s, u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE cPNCLIENTE = 8599"_s); });
        consultar();
        tipoData(u"MES/ANO"_s, u"032026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 5);
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            QVERIFY(t->GRIDDADOS->texto(r, 4) != u"PN-AL900-MORTO");
    }

    // A listed name whose client is gone since the list was read finds no party:
    // nothing changes, and the result on screen stays.
    void nomeSemParte()
    {
        consultar();
        tipoData(u"MES/ANO"_s, u"032026"_s);
        pesquisar();
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"UPDATE sis_rs_cliente SET SIT_REG = 'X' WHERE CRS = 8602"_s);
        const auto voltar = qScopeGuard(
            [&] { b.executarScript(u"arventis"_s, u"UPDATE sis_rs_cliente SET SIT_REG = 'E' WHERE CRS = 8602"_s); });
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isHidden());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 5);
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
    }

    // A head office whose branch picker is cancelled leaves no party: the lists
    // are offered again and the search narrows by no client.
    void matrizComEscolhaCancelada()
    {
        consultar();
        tipoData(u"ANO"_s, u"2026"_s);
        const bool pesquisaOferecida = t->BTPESQUISAR->isVisible();
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            f->BtCancela->click();
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPAROS INTEGRADOS DO SUL LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isHidden());
        QCOMPARE(t->BTPESQUISAR->isVisible(), pesquisaOferecida);
        QVERIFY(!t->filtros().crs);
        QVERIFY(!faturamento::consultaPendentes(t->filtros()).sql().contains(u"AF.CRS"_s));
    }

    // A party chosen shows by its name alone, in its frame.
    void parteEscolhidaPeloNome()
    {
        consultar();
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"OFICINA TECNICA PRECISAO ME"_s);
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        // The grid's kind with both its captions, in the presentation frame.
        QVERIFY(t->CMBGRID->isVisibleTo(t->FRAOPCAO_CSTA_REL));
        QVERIFY(t->LBLGRIDSEL->isVisibleTo(t->FRAOPCAO_CSTA_REL));
        teste::retratar(*t, u"faturamento_parte_escolhida"_s);
    }

    // "MATRIZ + FILIAL" filters the group; Cancel empties the party with its
    // scope, so a single client chosen next filters on its own code.
    void parteEmSeusEscopos()
    {
        consultar();
        escolherParte(u"REPAROS INTEGRADOS DO SUL LTDA"_s, "OPTMATRIZFILIAL");
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"MATRIZ + FILIAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        faturamento::FiltrosFaturamento f = t->filtros();
        QCOMPARE(f.crs, std::optional<qint32>(8600));
        QVERIFY(f.matrizEFiliais);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.000,00"_s);

        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, QString());
        QCOMPARE(t->PAINEL->parte.CMZ, QString());
        QCOMPARE(t->PAINEL->parte.IDcRS, QString());
        QCOMPARE(t->PAINEL->parte.MATRIZ, QString());
        teste::escolher(t->CMBSEL, kPendente);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        f = t->filtros();
        QCOMPARE(f.crs, std::optional<qint32>(8602));
        QVERIFY(!f.matrizEFiliais);
        QVERIFY(!faturamento::consultaPendentes(f).sql().contains(u"AF.CMZ"_s));
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);

        // One branch of the group.
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        escolherParte(u"REPAROS INTEGRADOS DO SUL LTDA"_s, "OPTFILIAL", u"FILIAL JOINVILLE"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"8601"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"8601"_s);
    }

    // A date box partly typed, or an empty day and year, is refused before the search.
    void datasRecusadas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ano pela metade") << u"ANO"_s << u"20"_s << u"POR FAVOR INFORME A DATA CORRETA"_s;
        QTest::newRow("dia pela metade") << u"DIA/MES/ANO"_s << u"1003"_s << u"POR FAVOR INFORME A DATA CORRETA"_s;
        QTest::newRow("periodo pela metade") << u"PERIODO"_s << u"1103"_s << u"POR FAVOR INFORME A DATA CORRETA"_s;
        QTest::newRow("dia/ano vazio") << u"DIA/ANO"_s << QString()
                                       << u"FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO"_s;
        QTest::newRow("ano sem dados") << u"ANO"_s << u"1999"_s
                                       << u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s;
    }
    void datasRecusadas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, digitos);
        QFETCH(QString, mensagem);
        consultar();
        tipoData(tipo, digitos);
        if (tipo == u"PERIODO") {
            QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
            QVERIFY(t->MSKDATAFIM->hasFocus());
            QTest::keyClicks(t->MSKDATAFIM, u"20032026"_s);
            QCOMPARE(t->MSKDATAFIM->texto(), u"20/03/2026"_s);
        }
        pesquisar();
        // A period box is checked as it is left, and emptied when refused.
        QVERIFY2(servicos().mensagens.textos().contains(mensagem), qPrintable(servicos().mensagens.textos().join(u'|')));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // A period typed as the user types it: the start, Enter, the end.
    void periodo()
    {
        consultar();
        tipoData(u"PERIODO"_s, u"11032026"_s);
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QTest::keyClicks(t->MSKDATAFIM, u"20032026"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"11/03/2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"8601"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 0), u"8602"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"250,50"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
    }

    // An order code is looked up when the box is left: a code no live order has
    // is the key 0, without a word, and the search finds nothing for it; a found
    // one filters the search.
    void ordemDeCompra()
    {
        consultar();
        for (const QString &morta : {u"OCC-9999"_s, u"OCC-8601"_s}) {
            servicos().mensagens.limpar();
            digitarESair(t->TXTOCC, morta, t->CMBSEL);
            QCOMPARE(servicos().mensagens.textos(), QStringList());
            QCOMPARE(t->TXTOCC->text(), morta);
            QCOMPARE(t->LBLNR_OCC, u"0"_s);
            t->TXTOCC->clear();
        }
        digitarESair(t->TXTOCC, u"OCC-9999"_s, t->CMBSEL);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        t->TXTOCC->clear();
        servicos().mensagens.limpar();
        digitarESair(t->TXTOCC, u"occ-8600"_s, t->CMBSEL);
        QCOMPARE(t->TXTOCC->text(), u"OCC-8600"_s);
        QCOMPARE(t->LBLNR_OCC, u"8600"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 14), u"OCC-8600"_s);
        // Emptying the box takes its order away, and the result with it.
        t->TXTOCC->clear();
        QCOMPARE(t->LBLNR_OCC, QString());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        // In the number mode the box takes digits only.
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISAR));
        QVERIFY(t->OPTNR_OCC->isVisible());
        QTest::mouseClick(t->OPTNR_OCC, Qt::LeftButton, {}, QPoint(6, t->OPTNR_OCC->height() / 2));
        QCOMPARE(t->LBLMPESQUISA_OCC->text(), u"NR OCC .:"_s);
        QTest::keyClicks(t->TXTOCC, u"A1,2."_s);
        QCOMPARE(t->TXTOCC->text(), u"12"_s);
    }

    // A product looked up by a customer's part number narrows no list: the search
    // lists what it lists without one, and neither the finder's hand-back nor the
    // eraser withdraws the result on screen.
    void produto()
    {
        consultar();
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        const int todas = t->GRIDDADOS->linhasDados();
        const QString contagem = t->LBLITENSELECIONADOS->text();
        QVERIFY(todas > 0);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        QCOMPARE(t->FRAPRODUTO->title(), u"PRODUTO"_s);
        QCOMPARE(t->LBLMCSTPNPRODUTO->text(), u"PN CLIENTE"_s);
        t->TXTPNCLIENTE->setFocus();
        QTest::keyClicks(t->TXTPNCLIENTE, u"pn-al900-b"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8600"_s);
        QCOMPARE(t->LBLPRODUTO->text(), u"PLACA CONTROLADORA AL-900"_s);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible() && !t->FRAPRODUTO->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        // The product typed narrows nothing: the result on screen stands.
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
        pesquisar();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        QCOMPARE(t->LBLCODPROD, QString());
        QVERIFY(t->FRAPRODUTO->isVisible());
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
        // The finder's choice is written into the product labels and frames only.
        const bool botao = t->BTPESQUISAR->isVisible();
        t->receberProduto({u"AL-900"_s, u"8600"_s, u"PLACA CONTROLADORA AL-900"_s, u"PN-AL900-B"_s}, false);
        QCOMPARE(t->LBLCODPROD, u"8600"_s);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible() && !t->FRAPRODUTO->isVisible());
        QCOMPARE(t->BTPESQUISAR->isVisible(), botao);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        // A service product is not found among the commerce products.
        QTest::mouseClick(t->OPTTIPO_COMERCIO, Qt::LeftButton);
        QTest::mouseClick(t->OPTBUSCA_CODIGO, Qt::LeftButton);
        t->TXTCODPECA->setFocus();
        QTest::keyClicks(t->TXTCODPECA, u"86000"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s);
        QCOMPARE(t->LBLCODPROD, QString());
    }

    // A part number not found after one found drops the product found: its code and
    // labels go, and the product grouping is offered again; the result on screen stands.
    void produtoNaoAchadoDepoisDeAchado()
    {
        consultar();
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        const int todas = t->GRIDDADOS->linhasDados();
        QVERIFY(todas > 0);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTPNCLIENTE->setFocus();
        QTest::keyClicks(t->TXTPNCLIENTE, u"pn-al900-b"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8600"_s);
        QVERIFY(t->CHKAGRP_PRODUTO->isHidden());
        t->TXTPNCLIENTE->clear();
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-NENHUM"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s);
        QCOMPARE(t->LBLCODPROD, QString());
        QCOMPARE(t->LBLCODIGO->text() + t->LBLPRODUTO->text() + t->LBLPNCLIENTE->text(), QString());
        QVERIFY(t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(t->TXTPNCLIENTE->text(), u"PN-NENHUM"_s);
        QVERIFY(!t->CHKAGRP_PRODUTO->isHidden());
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
    }

    // A product lookup the database refuses reaches the error registry under the
    // lookup's own tag and name, not the key box's.
    void falhaNaBuscaDoProduto()
    {
        consultar();
        t->TXTPNCLIENTE->setFocus();
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-AL900-B"_s);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE SIS_PRODUTO TO tst_fora_produto_fat"_s);
        teste::limparRegistroErros();
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_produto_fat TO SIS_PRODUTO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"L-0257-00574"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"EXIBIR_TELA_PRODUTO"_s);
        QCOMPARE(t->LBLCODPROD, QString());
    }

    // A party's billed documents or fiscal billing records, each document counted
    // and totalled once; printed in two copies, each with the party line and the
    // total of the list it prints; the message once, and the print is not offered
    // again for the same result.
    void imprimirPorParte_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("escopo");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QString>("total");
        const QString faturados = u"DOCUMENTOS FATURADOS"_s;
        QTest::newRow("109, matriz e filiais") << faturados << faturados << u"REPAROS INTEGRADOS DO SUL LTDA"_s
                                               << u"OPTMATRIZFILIAL"_s << 3 << u"Foram selecionados >> 2 Items"_s
                                               << u"1.750,50"_s;
        QTest::newRow("110, todo status") << faturados << u"DOCUMENTOS FATURADOS - TODOS OS STATUS"_s
                                          << u"OFICINA TECNICA PRECISAO ME"_s << QString() << 1
                                          << u"Foram selecionados >> 1 Items"_s << u"99,99"_s;
        QTest::newRow("108, o total selecionado") << u"FATURAMENTO FISCAL"_s << u"REGISTROS FISCAIS DO FATURAMENTO"_s
                                                  << u"OFICINA TECNICA PRECISAO ME"_s << QString() << 2
                                                  << u"Foram Selecionados 2 Items"_s << u"10,00"_s;
    }
    void imprimirPorParte()
    {
        QFETCH(QString, acao);
        QFETCH(QString, nome);
        QFETCH(QString, parte);
        QFETCH(QString, escopo);
        QFETCH(int, linhas);
        QFETCH(QString, contagem);
        QFETCH(QString, total);
        relatorio(nome, acao);
        const bool fiscal = acao == u"FATURAMENTO FISCAL";
        QCOMPARE(t->LBLcREL, std::optional<qint32>(fiscal ? 108 : nome == acao ? 109 : 110));
        escolherParte(parte, escopo.isEmpty() ? nullptr : qPrintable(escopo));
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->colunas(), 28);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
        // Each list shows its own total; the hidden pending value holds nothing.
        QCOMPARE((fiscal ? t->LBLvSELECIONADO : t->LBLvDISPONIVEL)->text(), total);
        QVERIFY((fiscal ? t->LBLvSELECIONADO : t->LBLvDISPONIVEL)->isVisible());
        QVERIFY(!(fiscal ? t->LBLvDISPONIVEL : t->LBLvSELECIONADO)->isVisible());
        QCOMPARE(t->LBLvPdteFaturar->text(), u"0,00"_s);
        QVERIFY(!t->LBLvPdteFaturar->isVisible());
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible());
        teste::retratar(*t, u"faturamento_documentos_"_s + QString::fromLatin1(QTest::currentDataTag()).left(3));

        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 2};
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(t->gAGRUPAMENTO_RELATORIO, u"RAZAO"_s);
        QCOMPARE(saida_.impressos.size(), size_t(2));
        const QString linhaParte = u"RAZAO SOCIAL .:"_s + t->PAINEL->LBLRAZAOSOCIAL->text() + u" TOTAL R$.:"_s + total;
        for (const auto &e : saida_.impressos) {
            QVERIFY2(impresso(*e, linhaParte), qPrintable(linhaParte));
            QVERIFY(impresso(*e, u"0058-RDPDREPARORS"_s));
            // A year is no kind the filter line names.
            QVERIFY(!impresso(*e, u"Filtro.: Data Emissão ANO 2026"_s));
            QVERIFY(impresso(*e, contagem));
        }
        QCOMPARE(vezes(servicos().mensagens.textos(), kSucesso), 1);
        QVERIFY(!t->BtImp->isVisible());
    }

    // A cancelled printer choice prints nothing and says nothing; the grid goes to
    // a workbook read back; the general listing prints the note line empty.
    void cancelarEExportar()
    {
        relatorio(u"DOCUMENTOS FATURADOS"_s, u"DOCUMENTOS FATURADOS"_s);
        tipoData(u"MES/ANO"_s, u"042026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.750,50"_s);
        dialogo_.resposta.reset();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(saida_.impressos.empty());
        QVERIFY(servicos().mensagens.vistas().empty());
        QVERIFY(t->BtImp->isVisible());

        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());
        // The user is told where the workbook went.
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"A PLANILHA FOI GRAVADA EM "_s
                             + QDir::toNativeSeparators(QFileInfo(abridor_.abertos.front()).absoluteFilePath())});
        servicos().mensagens.limpar();
        const std::optional<planilha::PlanilhaLida> p = planilha::lerPlanilha(abridor_.abertos.front());
        QVERIFY(p);
        QCOMPARE(p->texto(1, 2), u"RELATORIO FATURAMENTO"_s);
        QCOMPARE(p->texto(3, 1), u"ITEM"_s);
        QCOMPARE(p->texto(3, 27), u"STATUS DEVOLUÇÃO"_s);
        QCOMPARE(p->texto(4, 2), u"8630"_s);
        QCOMPARE(p->texto(4, 12), u"1.500,00"_s);
        QCOMPARE(p->texto(4, 27), u"GOOD-OK"_s);
        QCOMPARE(p->texto(5, 23), u"8631"_s);
        QCOMPARE(p->texto(6, 27), u"DIV REPARADO"_s);

        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 1};
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const impressao::EscritorGravador &e = *saida_.impressos.front();
        QVERIFY(impresso(e, u"NOTA FISCAL .:"_s));
        QVERIFY(impresso(e, u"Filtro.: Data Emissão MES/ANO 04/2026"_s));
        QVERIFY(impresso(e, u"DOCUMENTOS FATURADOS    Relatorio .: -GERAL - Ordenadas Por .: Nr NFe Saida"_s));
        QVERIFY(impresso(e, u"GOO"_s) && impresso(e, u"DIV"_s));
        QCOMPARE(servicos().mensagens.textos(), QStringList{kSucesso});
    }

    // The fiscal billing records narrowed by the service lines of the shipping
    // protocol: a situation, a return status by its code, their captions emptying
    // them, and the list's own words for an empty result.
    void fiscalPorSituacaoEStatus()
    {
        relatorio(u"REGISTROS FISCAIS DO FATURAMENTO"_s, u"FATURAMENTO FISCAL"_s);
        QCOMPARE(itens(t->CMBSIT_ITEM), (QStringList{u"OK"_s, u"REPARADO"_s, u"SEM REPARO"_s}));
        QCOMPARE(itens(t->CMBST_DEV), (QStringList{u"DEVOLVIDO REPARADO"_s, u"DEVOLVIDO SEM DEFEITO"_s,
                                                   u"DEVOLVIDO SEM REPARO"_s}));
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QVERIFY(t->CMBSIT_ITEM->isVisible() && t->CMBST_DEV->isVisible());
        teste::escolher(t->CMBSIT_ITEM, u"REPARADO"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"8631"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 26), u"DIV REPARADO"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 1 Items"_s);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"250,50"_s);

        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QTest::mouseClick(t->LBLMSITITEM, Qt::LeftButton);
        QCOMPARE(t->CMBSIT_ITEM->currentText(), QString());
        teste::escolher(t->CMBST_DEV, u"DEVOLVIDO SEM REPARO"_s);
        QCOMPARE(t->LBLStDEV, std::optional<qint32>(3));
        QCOMPARE(t->filtros().stDev, std::optional<qint32>(3));
        QVERIFY(!t->filtros().sitItem);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não ocorreu Seleção de Dados !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
        QCOMPARE(t->GRIDDADOS->colunas(), 28);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);

        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QTest::mouseClick(t->LBLMStDEV, Qt::LeftButton);
        QCOMPARE(t->CMBST_DEV->currentText(), QString());
        QVERIFY(!t->LBLStDEV);
        QVERIFY(!t->filtros().stDev);
    }

    // A product narrows no list; the print is that of the same grouping without it,
    // the grouping word still naming it. The detail list has no listing.
    void produtoNaListagem()
    {
        relatorio(u"ARQUIVOS PENDENTES DE FATURAMENTO"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        const int todas = t->GRIDDADOS->linhasDados();
        QVERIFY(todas > 0);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTPNCLIENTE->setFocus();
        QTest::keyClicks(t->TXTPNCLIENTE, u"pn-al900-b"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8600"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
        QVERIFY(t->BtImp->isVisible());
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(t->gAGRUPAMENTO_RELATORIO, u"PRODUTO"_s);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const impressao::EscritorGravador &e = *saida_.impressos.front();
        QVERIFY(impresso(e, u"0057-RDPDREPARO"_s));
        QVERIFY(impresso(e, u"FATURAMENTO PENDENTE    Relatorio .: -PRODUTO - Ordenadas Por .: Nr NFe Saida"_s));
        QVERIFY(impresso(e, u"008600"_s));
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);

        teste::escolher(t->CMBSEL, kPendente);
        teste::escolher(t->CMBOPCAO, u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(!t->BtImp->isVisible() && t->BTEXCEL->isVisible());
    }

    // The screen opens within the smallest office monitor and a larger one, with
    // every filter page of the fiscal billing step in reach.
    void cabeNaTela_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768);
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024);
    }
    void cabeNaTela()
    {
        QFETCH(QRect, area);
        ui::fixarAreaDisponivel(area);
        abrir(ModoFaturamento::Consultar);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        QVERIFY(area.contains(t->frameGeometry()));
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisar "_s, u"Faturamento"_s, u"Saida"_s}));
        const QString nome = u"faturamento_"_s + QString::fromLatin1(QTest::currentDataTag());
        for (int p : {int(Tela::PESQUISAR), int(Tela::FATURAMENTO), int(Tela::SAIDA)}) {
            t->TABGERAL->setCurrentIndex(p);
            teste::retratar(*t, nome + u'_' + QString::number(p));
            if (p == Tela::FATURAMENTO)
                QVERIFY(t->TXTNR_FAT->isVisible() && t->TXTNR_FISCAL->isVisible() && t->CMBNOME_CCSP->isVisible());
            if (p == Tela::SAIDA)
                QVERIFY(t->TXTDOCFISCAL->isVisible() && t->TXTNR_CTRLS->isVisible() && t->TXTNR_ERM->isVisible()
                        && t->CMBSIT_ITEM->isVisible() && t->CMBST_DEV->isVisible());
        }
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
    }

    // The screen opens at the top left corner in a window of 12000 by 9000 twips,
    // grown only by what its pages need, with its buttons in view.
    void janelaDeDozeMilPorNoveMil()
    {
        ui::fixarAreaDisponivel(QRect(0, 0, 1600, 1200));
        abrir(ModoFaturamento::Consultar);
        QCOMPARE(t->pos(), QPoint(0, 0));
        // 800 by 600; the search page asks for a little more height.
        QCOMPARE(t->size(), QSize(ui::Grade::twipsParaPixels(12000), 682));
        const QString fora = teste::botaoForaDeVista(t);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
    }

    // The analytic form's lists: the fiscal step's report layouts and orders by its
    // report (46 and 48 offered here under the step, as the documentation may), the
    // other steps' lists as the step left them.
    void apresentacao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("relatorios");
        QTest::addColumn<QStringList>("grids");
        QTest::addColumn<QStringList>("ordens");
        QTest::addColumn<QString>("ordem");
        const QString fiscal = u"FATURAMENTO FISCAL"_s;
        const QStringList seis = {u"PRODUTO"_s, u"TEMPO"_s, u"DT ENTRADA"_s, u"STATUS"_s, u"DT EMISSÃO"_s,
                                  u"RAZÃO SOCIAL"_s};
        QTest::newRow("108") << fiscal << u"REGISTROS FISCAIS DO FATURAMENTO"_s << QStringList{u"PADRÃO"_s}
                             << QStringList{u"NORMAL"_s} << QStringList{u"TEMPO"_s} << u"TEMPO"_s;
        QTest::newRow("46") << fiscal << u"DESPESAS POR ENTRADA"_s << QStringList{u"PADRÃO"_s}
                            << QStringList{u"NORMAL"_s} << seis << u"TEMPO"_s;
        QTest::newRow("48") << fiscal << u"DESPESAS POR ENTRADA E SAIDA"_s
                            << QStringList{u"PADRÃO"_s, u"SAIDA"_s} << QStringList{u"NORMAL"_s} << seis << u"TEMPO"_s;
        QTest::newRow("109") << u"DOCUMENTOS FATURADOS"_s << u"DOCUMENTOS FATURADOS"_s << QStringList{}
                             << QStringList{}
                             << QStringList{u"Nr NFe Saida"_s, u"Data Emissão"_s, u"Ordem Serviço"_s}
                             << u"Nr NFe Saida"_s;
    }
    void apresentacao()
    {
        QFETCH(QString, acao);
        QFETCH(QString, nome);
        QFETCH(QStringList, relatorios);
        QFETCH(QStringList, grids);
        QFETCH(QStringList, ordens);
        QFETCH(QString, ordem);
        const QString ofertas = u"arventis_doc_relatorio_pse WHERE PSE = 7701 AND cREL IN (46, 48)"_s;
        teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, u"DELETE FROM "_s + ofertas + u";"
                                           "INSERT INTO arventis_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES "
                                           "(7701, 46, 'E'), (7701, 48, 'E')"_s);
        relatorio(nome, acao);
        teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, u"DELETE FROM "_s + ofertas);
        QVERIFY(t->FRAOPCAO_CSTA_REL->isVisible());
        QVERIFY(t->OPTANALITICO->isVisible() && t->OPTANALITICO->isChecked() && !t->OPTSINTETICO->isChecked());
        QVERIFY(t->CMBRELATORIO->isVisible() && t->CMBGRID->isVisible());
        QCOMPARE(itens(t->CMBRELATORIO), relatorios);
        QCOMPARE(itens(t->CMBGRID), grids);
        QCOMPARE(itens(t->CMBORDENAR), ordens);
        QCOMPARE(t->CMBORDENAR->currentText(), ordem);
        if (relatorios.isEmpty())
            return;
        QCOMPARE(itens(t->CMBFILTRO), (QStringList{u"Data Emissão"_s, u"NF ENTRADA"_s}));
        QCOMPARE(t->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        QCOMPARE(t->CMBGRID->currentText(), u"NORMAL"_s);
        // The layout and the grid's kind are chosen from their lists only.
        t->CMBRELATORIO->setFocus();
        QTest::keyClicks(t->CMBRELATORIO, u"S"_s);
        QCOMPARE(t->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        // Its caption empties the layout.
        QTest::mouseClick(t->LBLMRELATORIO, Qt::LeftButton);
        QCOMPARE(t->CMBRELATORIO->currentText(), QString());
        QVERIFY(t->CMBRELATORIO->hasFocus());
    }

    // "Sintetico" shows the grouping page with its boxes, "Analitico" takes it away;
    // neither runs a search, and the fiscal records print the layout and order chosen.
    void sintetico()
    {
        relatorio(u"REGISTROS FISCAIS DO FATURAMENTO"_s, u"FATURAMENTO FISCAL"_s);
        QVERIFY(!abas(t->TABGERAL).contains(u"Sintético"_s));
        t->OPTSINTETICO->click();
        QVERIFY(t->OPTSINTETICO->isChecked() && !t->OPTANALITICO->isChecked());
        QVERIFY(abas(t->TABGERAL).contains(u"Sintético"_s));
        t->TABGERAL->setCurrentIndex(Tela::SINTETICO);
        QVERIFY(t->FRAAGRUPAMENTO->isVisible());
        QStringList caixas;
        for (const QCheckBox *c : t->FRAAGRUPAMENTO->findChildren<QCheckBox *>())
            if (c->isVisible())
                caixas << c->text();
        QCOMPARE(caixas, (QStringList{u"DATA"_s, u"EQUIPAMENTO-COMMODITY"_s, u"ORDEM DE COMPRA"_s,
                                      u"SITUAÇÃO DO ITEM"_s, u"PRODUTO"_s, u"RAZÃO SOCIAL"_s, u"NOTA DE ENTRADA"_s,
                                      u"STATUS DO PROCESSO ARVENTIS"_s, u"CCSP-CODIGO CONTA SERVIÇO"_s,
                                      u"SETOR DE SERVIÇO"_s, u"NOTA FISCAL DE SAIDA"_s, u"NOTA FISCAL DE FATURA"_s}));
        QVERIFY(t->LBLAJUDASINTETICO->isVisible());
        QVERIFY(t->LBLAJUDASINTETICO->text().startsWith(u"SELECIONE A OPÇÃO DE AGRUPAMENTO"_s));
        teste::retratar(*t, u"faturamento_sintetico"_s);
        QVERIFY(servicos().mensagens.textos().isEmpty());

        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->OPTANALITICO->click();
        QVERIFY(!abas(t->TABGERAL).contains(u"Sintético"_s));
        QVERIFY(!t->FRAAGRUPAMENTO->isVisible());

        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QVERIFY(impresso(*saida_.impressos.front(),
                         u"FATURAMENTO FISCAL    Relatorio .: PADRÃO-RAZAO - Ordenadas Por .: TEMPO"_s));
    }

    // The query mode has no report: no layout and no synthetic form.
    void consultaSemFormas()
    {
        abrir(ModoFaturamento::Consultar);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        QVERIFY(t->FRAOPCAO_CSTA_REL->isVisible() && t->CMBORDENAR->isVisible() && t->CMBGRID->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{t->OPTANALITICO, t->OPTSINTETICO, t->CMBRELATORIO,
                                                            t->LBLMRELATORIO})
            QVERIFY(!w->isVisible());
    }

    // A filter chosen withdraws its grouping box; its caption gives it back, unticked.
    void agrupamentoRetirado()
    {
        relatorio(u"REGISTROS FISCAIS DO FATURAMENTO"_s, u"FATURAMENTO FISCAL"_s);
        t->CHKAGRP_CCSP->setChecked(true);
        t->CHKAGRP_SITITEM->setChecked(true);
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        QVERIFY(t->CMBNOME_CCSP->count() > 0);
        teste::escolher(t->CMBNOME_CCSP, t->CMBNOME_CCSP->itemText(0));
        QVERIFY(t->CHKAGRP_CCSP->isHidden() && !t->CHKAGRP_CCSP->isChecked());
        QTest::mouseClick(t->LBLMCCSP, Qt::LeftButton);
        QVERIFY(!t->CHKAGRP_CCSP->isHidden() && !t->CHKAGRP_CCSP->isChecked());
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QTest::mouseClick(t->LBLMSITITEM, Qt::LeftButton);
        QVERIFY(!t->CHKAGRP_SITITEM->isHidden() && !t->CHKAGRP_SITITEM->isChecked());
    }

    // A caption that empties a filter the billing lists read withdraws the result
    // shown and offers the search again.
    void legendaDoFiltroOfereceBusca_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("pagina");
        QTest::newRow("service account") << u"LBLMCCSP"_s << int(Tela::FATURAMENTO);
        QTest::newRow("item situation") << u"LBLMSITITEM"_s << int(Tela::SAIDA);
        QTest::newRow("return status") << u"LBLMStDEV"_s << int(Tela::SAIDA);
    }
    void legendaDoFiltroOfereceBusca()
    {
        QFETCH(QString, legenda);
        QFETCH(int, pagina);
        relatorio(u"REGISTROS FISCAIS DO FATURAMENTO"_s, u"FATURAMENTO FISCAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(pagina);
        auto *l = t->findChild<QLabel *>(legenda);
        QVERIFY2(l && l->isVisible(), qPrintable(legenda));
        QTest::mouseClick(l, Qt::LeftButton);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
    }

    // The help button opens the program's help window over the screen, handing it
    // nothing of the screen's own: it gets the last title handed over in the run.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        abrir(ModoFaturamento::Consultar);
        QVERIFY(t->BTAJUDA->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        QVERIFY(!t->isVisible());
    }
};

ARV_TEST_MAIN(tst_FatlogFrmCstEstRelFaturamento)
#include "tst_fatlog_frmcstestrel_faturamento.moc"
