#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace arv;
using namespace arv::partes;
using namespace Qt::Literals::StringLiterals;

namespace {

using E = EventoParte;
constexpr int kEventos = int(E::LBLMTIPORAZAO_Click) + 1;

// Clients as a registry gives them; none is a head office, so the branch picker
// stays shut.
FonteParte fonteClientes()
{
    FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) {
        if (tipo == u"CLIENTE")
            nomes->addItems({u"PAPELARIA AVULSA ME"_s, u"OFICINA DO BAIRRO LTDA"_s});
    };
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        return tipo == u"CLIENTE" ? std::optional<QString>(u"1"_s) : std::nullopt;
    };
    f.localizar = [](const QString &, const QString &nome) -> std::optional<ParteDoNome> {
        if (nome == u"PAPELARIA AVULSA ME")
            return ParteDoNome{u"1010"_s, u"1"_s, u"1"_s, QString(), nome};
        if (nome == u"OFICINA DO BAIRRO LTDA")
            return ParteDoNome{u"1011"_s, u"1"_s, u"1"_s, QString(), nome};
        return std::nullopt;
    };
    return f;
}

QString textoEtiqueta(const ui::Etiqueta &e)
{
    return e.procedimento() ? QString::number(*e.procedimento()) : e.texto();
}

// A search screen's filter with its cancel button, and what the filter asked of it.
struct Tela {
    Tela()
        : janela(std::make_unique<QWidget>()),
          filtro(criarFiltroParte(db::Sessao{}, u"TESTE"_s, janela.get(), fonteClientes())),
          cancelar(new QPushButton(u"CANCELAR"_s, janela.get()))
    {
        auto *l = new QVBoxLayout(janela.get());
        l->addWidget(filtro);
        l->addWidget(cancelar);
        filtro->definirTipos({u"CLIENTE"_s, u"FORNECEDOR"_s});
        cancelar->hide();
        janela->show();
    }

    // Wires the filter as a screen does, the guard and the refresh counted here.
    void ligar(std::vector<EtiquetaParte> etiquetas)
    {
        ligarFiltroParte(*filtro, {.etiquetas = std::move(etiquetas),
                                   .atualizar = [this] { ++atualizacoes; },
                                   .cancelar = cancelar,
                                   .guarda = [this](const ui::Etiqueta &e, const QString &nome,
                                                    const std::function<void()> &corpo) {
                                       guardados << textoEtiqueta(e) + u' ' + nome;
                                       corpo();
                                   }});
    }

    // A client chosen without the user: the lists as the filter's own handlers leave them.
    void escolherSemEventos()
    {
        filtro->CMBTIPORAZAO->setCurrentIndex(0);
        filtro->CMBTIPORAZAO_Click();
        filtro->CMBRAZAOSOCIAL->setCurrentIndex(0);
        filtro->CMBRAZAOSOCIAL_Click();
        esquecer();
    }

    void esquecer()
    {
        guardados.clear();
        atualizacoes = 0;
        cancelar->hide();
    }

    void clicar(QLabel *rotulo)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(rotulo, &e);
    }

    // The user's gesture on the filter.
    void gesto(const QString &g)
    {
        if (g == u"tipo")
            teste::escolher(filtro->CMBTIPORAZAO, u"CLIENTE"_s);
        else if (g == u"nome")
            teste::escolher(filtro->CMBRAZAOSOCIAL, u"OFICINA DO BAIRRO LTDA"_s);
        else if (g == u"parte")
            Q_EMIT filtro->parteEscolhida();
        else if (g == u"LBLRAZAOSOCIAL")
            clicar(filtro->LBLRAZAOSOCIAL);
        else if (g == u"LBLTIPORAZAO")
            clicar(filtro->LBLTIPORAZAO);
        else if (g == u"LBLMTIPORAZAO")
            clicar(filtro->LBLMTIPORAZAO);
        else
            QFAIL(qPrintable(g));
    }

    std::unique_ptr<QWidget> janela;
    PainelParte *const filtro;
    QPushButton *const cancelar;
    QStringList guardados; // tag and name, in the order the guard ran them
    int atualizacoes = 0;
};

// Every event under a tag and a name of its own, each refreshing the search.
std::vector<EtiquetaParte> tabelaCompleta()
{
    std::vector<EtiquetaParte> t;
    for (int i = 0; i < kEventos; ++i)
        t.push_back({E(i), u"E-%1"_s.arg(i), u"H%1"_s.arg(i), true});
    return t;
}

} // namespace

class tst_FiltroParte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The search filter's captions: the frame's, the type list's, and no caption
    // of its own beside the name list.
    void legendas()
    {
        Tela t;
        QCOMPARE(t.filtro->FRARAZAO->objectName(), u"FRARAZAOSOCIAL"_s);
        QCOMPARE(t.filtro->FRARAZAO->title(), u"RAZÃO SOCIAL"_s);
        QCOMPARE(t.filtro->LBLMTIPORAZAO->objectName(), u"LBLTIPORS"_s);
        QCOMPARE(t.filtro->LBLMTIPORAZAO->text(), u"TIPO RAZÃO :."_s);
        QVERIFY(t.filtro->LBLMTIPORAZAO->isVisible() && t.filtro->CMBRAZAOSOCIAL->isVisible());
        QVERIFY(!t.filtro->LBLMRAZAOSOCIAL->isVisible());
        QCOMPARE(t.filtro->FRAMOSTRARRS->title(), u"RAZAO SOCIAL SELECIONADA"_s);
    }

    // Each event reaches the guard with its tag and name, runs the filter's own
    // handler and refreshes the search.
    void eventoNaGuarda_data()
    {
        QTest::addColumn<bool>("escolhidaAntes");
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<QStringList>("guardados");
        QTest::addColumn<int>("atualizacoes");
        QTest::addColumn<bool>("cancelarVisivel");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<int>("nomesListados");

        QTest::newRow("tipo escolhido") << false << "tipo" << QStringList{"E-0 H0"} << 1 << false << "" << 2;
        // The party is chosen inside the name's handler: its own event runs there.
        QTest::newRow("nome escolhido") << false << "nome" << QStringList{"E-1 H1", "E-2 H2"} << 2 << true
                                        << "1011" << 0;
        QTest::newRow("parte escolhida") << true << "parte" << QStringList{"E-2 H2"} << 1 << true << "1010" << 2;
        // Given up, the names are listed again by the type choice, under its own tag.
        QTest::newRow("nome da parte") << true << "LBLRAZAOSOCIAL" << QStringList{"E-3 H3", "E-0 H0"} << 1 << false
                                       << "" << 2;
        QTest::newRow("tipo da parte") << true << "LBLTIPORAZAO" << QStringList{"E-4 H4", "E-0 H0"} << 1 << false
                                       << "" << 2;
        QTest::newRow("legenda do tipo") << true << "LBLMTIPORAZAO" << QStringList{"E-5 H5", "E-0 H0"} << 1 << false
                                         << "" << 2;
    }

    void eventoNaGuarda()
    {
        QFETCH(bool, escolhidaAntes);
        QFETCH(QString, gesto);
        QFETCH(QStringList, guardados);
        QFETCH(int, atualizacoes);
        QFETCH(bool, cancelarVisivel);
        QFETCH(QString, crs);
        QFETCH(int, nomesListados);

        Tela t;
        t.ligar(tabelaCompleta());
        if (escolhidaAntes) {
            t.escolherSemEventos();
        } else if (gesto == u"nome") {
            t.filtro->CMBTIPORAZAO->setCurrentIndex(0);
            t.filtro->CMBTIPORAZAO_Click();
        }
        t.gesto(gesto);
        QCOMPARE(t.guardados, guardados);
        QCOMPARE(t.atualizacoes, atualizacoes);
        QCOMPARE(t.cancelar->isVisible(), cancelarVisivel);
        QCOMPARE(t.filtro->parte.CRS, crs);
        // The chosen party in place of the lists, or the lists again once given up.
        QCOMPARE(t.filtro->FRARAZAO->isVisible(), crs.isEmpty());
        if (nomesListados)
            QCOMPARE(t.filtro->CMBRAZAOSOCIAL->count(), nomesListados);
    }

    // The type's label goes with the name's handler unless the table tags it apart.
    void tipoDaParteComONome()
    {
        Tela t;
        std::vector<EtiquetaParte> tabela = tabelaCompleta();
        std::erase_if(tabela, [](const EtiquetaParte &e) { return e.evento == E::LBLTIPORAZAO_Click; });
        t.ligar(std::move(tabela));
        t.escolherSemEventos();
        t.gesto(u"LBLTIPORAZAO"_s);
        QCOMPARE(t.guardados, (QStringList{u"E-3 H3"_s, u"E-0 H0"_s}));
        QVERIFY(t.filtro->parte.CRS.isEmpty());
    }

    // A type choice without a tag of its own lists the names again inside the trap
    // of whatever runs it; one with a tag keeps it when the screen runs it.
    void tipoSemEtiquetaNoChamador_data()
    {
        QTest::addColumn<bool>("comEtiqueta");
        QTest::addColumn<QStringList>("voltaAsListas");
        QTest::addColumn<QStringList>("escolhidoPelaTela");
        QTest::newRow("untagged") << false << QStringList{u"E-3 H3"_s} << QStringList{};
        QTest::newRow("tagged") << true << QStringList{u"E-3 H3"_s, u"E-0 H0"_s} << QStringList{u"E-0 H0"_s};
    }
    void tipoSemEtiquetaNoChamador()
    {
        QFETCH(bool, comEtiqueta);
        QFETCH(QStringList, voltaAsListas);
        QFETCH(QStringList, escolhidoPelaTela);
        Tela t;
        std::vector<EtiquetaParte> tabela = tabelaCompleta();
        if (!comEtiqueta)
            tabela.front().etiqueta = ui::Etiqueta::anonima();
        t.ligar(std::move(tabela));
        t.escolherSemEventos();
        t.gesto(u"LBLRAZAOSOCIAL"_s);
        QCOMPARE(t.guardados, voltaAsListas);
        t.guardados.clear();
        t.filtro->CMBTIPORAZAO->setCurrentIndex(0);
        t.filtro->escolherTipo();
        QCOMPARE(t.guardados, escolhidoPelaTela);
        QCOMPARE(t.filtro->CMBRAZAOSOCIAL->count(), 2);
    }

    // Without a name the handler is named after its event.
    void nomesProprios_data()
    {
        QTest::addColumn<int>("evento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("tipo") << int(E::CMBTIPORAZAO_Click) << "CMBTIPORAZAO_Click";
        QTest::newRow("nome") << int(E::CMBRAZAOSOCIAL_Click) << "CMBRAZAOSOCIAL_Click";
        QTest::newRow("parte") << int(E::parteEscolhida) << "parteEscolhida";
        QTest::newRow("nome da parte") << int(E::LBLRAZAOSOCIAL_Click) << "LBLRAZAOSOCIAL_Click";
        QTest::newRow("tipo da parte") << int(E::LBLTIPORAZAO_Click) << "LBLTIPORAZAO_Click";
        QTest::newRow("legenda do tipo") << int(E::LBLMTIPORAZAO_Click) << "LBLTIPORS_Click";
    }

    void nomesProprios()
    {
        QFETCH(int, evento);
        QFETCH(QString, nome);
        QCOMPARE(nomeEventoParte(E(evento)), nome);

        Tela t;
        t.ligar({{E(evento), 7}});
        if (E(evento) == E::CMBRAZAOSOCIAL_Click) {
            t.filtro->CMBTIPORAZAO->setCurrentIndex(0);
            t.filtro->CMBTIPORAZAO_Click();
        } else if (E(evento) != E::CMBTIPORAZAO_Click) {
            t.escolherSemEventos();
        }
        static const QString gestos[] = {u"tipo"_s,           u"nome"_s,         u"parte"_s,
                                         u"LBLRAZAOSOCIAL"_s, u"LBLTIPORAZAO"_s, u"LBLMTIPORAZAO"_s};
        t.gesto(gestos[evento]);
        // A number reaches the guard as the screen's procedure number.
        QCOMPARE(t.guardados, QStringList{u"7 "_s + nome});
        QCOMPARE(t.atualizacoes, 0);
    }

    // No tag: the handler runs outside the guard.
    void semEtiquetaForaDaGuarda()
    {
        Tela t;
        t.ligar({{E::parteEscolhida, {}, {}, true}});
        t.gesto(u"parte"_s);
        QVERIFY(t.guardados.isEmpty());
        QVERIFY(t.cancelar->isVisible());
        QCOMPARE(t.atualizacoes, 1);
    }

    // The screen's own handler in place of the filter's: the party stays chosen.
    void acaoDaTela()
    {
        Tela t;
        int proprias = 0;
        t.ligar({{E::LBLRAZAOSOCIAL_Click, u"F-0587-00530"_s, {}, false, [&proprias] { ++proprias; }}});
        t.escolherSemEventos();
        t.gesto(u"LBLRAZAOSOCIAL"_s);
        QCOMPARE(proprias, 1);
        QCOMPARE(t.guardados, QStringList{u"F-0587-00530 LBLRAZAOSOCIAL_Click"_s});
        QCOMPARE(t.filtro->parte.CRS, u"1010"_s);
        QCOMPARE(t.atualizacoes, 0);
    }

    // An event the table leaves out is not wired.
    void foraDaTabelaNaoLigado()
    {
        Tela t;
        t.ligar({{E::CMBRAZAOSOCIAL_Click, u"F-0230-00029"_s}});
        t.gesto(u"tipo"_s);
        QCOMPARE(t.filtro->CMBRAZAOSOCIAL->count(), 0);
        t.escolherSemEventos();
        for (const QString &g : {u"parte"_s, u"LBLRAZAOSOCIAL"_s, u"LBLTIPORAZAO"_s, u"LBLMTIPORAZAO"_s})
            t.gesto(g);
        QVERIFY(t.guardados.isEmpty());
        QVERIFY(!t.cancelar->isVisible());
        QCOMPARE(t.filtro->parte.CRS, u"1010"_s);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_FiltroParte)
#include "tst_filtro_parte.moc"
