#pragma once

#include "core/ui/espera.h"
#include "core/ui/guarda.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

#include <QDialog>

namespace arv::teste {

// One message box as the user would have seen it.
struct MensagemVista {
    QString texto;
    QString titulo;
    ui::Mensagens::Icone icone;
    ui::Mensagens::Botoes botoes;
};

// Records every message box and answers from a script; with nothing scripted a
// question is answered with its first button (OK or Yes).
class MensagensRoteirizadas final : public ui::Mensagens {
public:
    Resposta mostrar(QWidget *pai, const QString &texto, const QString &titulo, Icone icone, Botoes botoes) override;

    void responder(Resposta r) { respostas_.push_back(r); }
    const std::vector<MensagemVista> &vistas() const { return vistas_; }
    QStringList textos() const;
    QString ultimoTexto() const { return vistas_.empty() ? QString() : vistas_.back().texto; }
    void limpar();

private:
    std::vector<MensagemVista> vistas_;
    std::deque<Resposta> respostas_;
};

// Modal screens are shown, never exec()'d. A scripted step may drive the screen
// and give its result; otherwise the screen is left open for the test.
class NavegadorTeste final : public ui::Navegador {
public:
    using Passo = std::function<int(QDialog *)>;

    void aoAbrir(Passo passo) { passos_.push_back(std::move(passo)); }
    const QList<QPointer<QDialog>> &abertas() const { return abertas_; }
    QDialog *ultima() const { return abertas_.isEmpty() ? nullptr : abertas_.back().data(); }
    void limpar();

protected:
    int exibirModal(QDialog *tela) override;

private:
    std::deque<Passo> passos_;
    QList<QPointer<QDialog>> abertas_;
};

// Runs the work of each wait on a thread of its own, as the program does, while
// the screen's events go on; records the texts. A scripted answer gives the wait
// up as soon as its work starts; `durante` runs on the screen's thread between
// rounds of events while a work runs, and may give up through the flag.
class EsperaRoteirizada final : public ui::Espera {
public:
    using Durante = std::function<void(std::atomic_bool &desistir)>;
    bool esperar(QWidget *pai, const QString &texto, const Trabalho &trabalho) override;

    void desistir() { desistencias_.push_back(true); }
    void durante(Durante f) { durante_ = std::move(f); }
    const QStringList &textos() const { return textos_; }
    void limpar();

private:
    std::deque<bool> desistencias_;
    Durante durante_;
    QStringList textos_;
};

// Records the end of the application instead of leaving the process.
class EncerramentoTeste final : public ui::Encerramento {
public:
    void encerrar(int codigo) override
    {
        encerrada_ = true;
        codigo_ = codigo;
    }
    bool encerrada() const { return encerrada_; }
    int codigo() const { return codigo_; }
    void limpar() { encerrada_ = false; codigo_ = 0; }

private:
    bool encerrada_ = false;
    int codigo_ = 0;
};

// The services of one test executable, installed for its whole run.
struct Servicos {
    MensagensRoteirizadas mensagens;
    NavegadorTeste navegador;
    EncerramentoTeste encerramento;
    EsperaRoteirizada espera;

    static Servicos &atual();
    void limpar();
};

} // namespace arv::teste

// A box's icon as a column of a table of cases.
Q_DECLARE_METATYPE(arv::ui::Mensagens::Icone)
